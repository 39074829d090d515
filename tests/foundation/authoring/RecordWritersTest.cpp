/*
 * Checks that authoring components, placed on objects in a small scene, turn that scene into text
 * records on disk which the game's own readers accept. A test builds the objects, runs one frame
 * to let the component write, then reads the file named after its object and compares the whole
 * text. Some tests go on to parse that text back into a character or an escort mission. The output
 * root set on WriteFile is shared state, so the fixture points it at a temporary folder before a
 * test body runs and deletes that folder afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "characters/Character.h"
#include "engine/core/Resources.h"
#include "foundation/authoring/RecordCharacterData.h"
#include "foundation/authoring/SaveCharacterData.h"
#include "foundation/authoring/SaveEscortModeData.h"
#include "foundation/authoring/WriteFile.h"
#include "foundation/tables/TextTable.h"
#include "npc/mission/AttackEscorterPoint.h"
#include "npc/mission/EscortMission.h"
#include "support/GameFixture.h"

namespace fs = std::filesystem;

namespace {

// The writer components in a small authoring scene; their files land in a folder of the test's own.
class RecordWritersTest : public GameTest {
  protected:
    // The process id in the folder name keeps test runs at the same time apart, and the first
    // removal clears what a crashed run with the same id may have left. Data has to be created
    // here because a write into a missing folder fails instead of making it.
    void SetUp() override {
        GameTest::SetUp();
        out_ = fs::temp_directory_path() / ("cellblock-records-" + std::to_string(::getpid()));
        fs::remove_all(out_);
        fs::create_directories(out_ / "Data");
        WriteFile::SetOutputRoot(out_);
    }
    void TearDown() override {
        fs::remove_all(out_);
        GameTest::TearDown();
    }
    // Makes one child as a designer would place it. The body number becomes the character type and
    // the reserve number travels only in the new text form, so tests of the old form expect no
    // trace of it.
    static engine::GameObject* Placed(engine::GameObject* parent, const char* name, engine::Vector3 pos,
                                      engine::Vector3 euler, int body, int reserve) {
        engine::GameObject* obj = engine::GameObject::Create(name);
        obj->transform()->SetParent(parent->transform());
        obj->transform()->SetPosition(pos);
        obj->transform()->SetEulerAngles(euler);
        auto* record = obj->AddComponent<RecordCharacterData>();
        record->SetCharacterType(body);
        record->SetReserveData(reserve);
        return obj;
    }
    // Returns the decoded text of a written file. A file that can't be read gives "<missing>",
    // which keeps it distinct from a file that exists with empty text. The byte order mark is
    // checked on the raw bytes, before decoding.
    std::string Written(const std::string& name) const {
        bool ok = false;
        std::string bytes = engine::ReadFileBytes(out_ / "Data" / (name + ".txt"), &ok);
        if (!ok) return "<missing>";
        EXPECT_EQ(bytes.substr(0, 2), std::string("\xFE\xFF"));
        return engine::Resources::DecodeText(bytes);
    }
    fs::path out_;
};

TEST_F(RecordWritersTest, ACharacterLayoutWritesEachPlacedChildInOrderAndReadsBack) {
    engine::GameObject* layout = engine::GameObject::Create("Layout_1");
    layout->AddComponent<SaveCharacterData>();
    Placed(layout, "guard", {1.23456f, 0, -2.5f}, {0, 90, 0}, 1, 3);
    // A child without a RecordCharacterData sits between the two characters, to show that it is
    // skipped and leaves no empty record behind.
    engine::GameObject::Create("marker")->transform()->SetParent(layout->transform());
    Placed(layout, "doctor", {-1.23456f, 2, 0.5f}, {0, 180, 0}, 4, 7);
    Frame();
    const std::string text = Written("Layout_1");
    // Three decimals are kept, and both signs move upwards: 1.23456 becomes 1.235 while -1.23456
    // becomes -1.234, not -1.235. The reserve values 3 and 7 don't appear.
    EXPECT_EQ(text, "1.235,0,-2.5|0,90,0|1||]-1.234,2,0.5|0,180,0|4||]");

    std::vector<std::string_view> chunks = QDX_DATA_TABLE::TextTable::Split(text, ']');
    // Each record ends with the separator, so two characters split into three pieces, the last one
    // empty. The pieces are string views, so the text has to outlive them.
    ASSERT_EQ(chunks.size(), 3u);
    Character first;
    // Set beforehand to a value the text doesn't hold, so the check below can tell "left alone"
    // from "reset to zero".
    first.m_reserveData = 9;
    ASSERT_TRUE(first.UnSerialize(chunks[0]));
    EXPECT_FLOAT_EQ(first._Pos.x, 1.235f);
    EXPECT_FLOAT_EQ(first._Pos.z, -2.5f);
    EXPECT_FLOAT_EQ(first._Euler.y, 90);
    EXPECT_EQ(first._Character, EuCharacter::eu_prisoner1);
    EXPECT_EQ(first.m_reserveData, 9) << "the old form carries no reserve data";
}

// Calls the serializer directly, so no frame or file is involved. The new form is one flat comma
// list with a closing comma: position, angles, type 1, reserve 3.
TEST_F(RecordWritersTest, TheNewFormOfAPlacedCharacterRoundTrips) {
    engine::GameObject* layout = engine::GameObject::Create("Group");
    engine::GameObject* obj = Placed(layout, "guard", {1.23456f, 0, -2.5f}, {0, 90, 0}, 1, 3);
    const std::string text = obj->GetComponent<RecordCharacterData>()->Serialize_New();
    EXPECT_EQ(text, "1.235,0,-2.5,0,90,0,1,3,");
    Character back;
    ASSERT_TRUE(back.UnSerialize_New(text));
    EXPECT_FLOAT_EQ(back._Pos.x, 1.235f);
    EXPECT_FLOAT_EQ(back._Euler.y, 90);
    EXPECT_EQ(back._Character, EuCharacter::eu_prisoner1);
    EXPECT_EQ(back.m_reserveData, 3);
    EXPECT_EQ(back.Serialize_New(back._Pos, back._Euler), text) << "written again, the same text";
}

TEST_F(RecordWritersTest, ALayoutWithoutCharactersWritesAnEmptyTextOverTheOldFile) {
    // This path resolves to Data/Empty.txt under the output root, the same file the component
    // writes, so the old text is really there to be replaced.
    ASSERT_TRUE(WriteFile::StoreData("./Assets/Resources/Data/Empty.txt", "an old layout]"));
    engine::GameObject::Create("Empty")->AddComponent<SaveCharacterData>();
    Frame();
    EXPECT_EQ(Written("Empty"), "");
    // Two bytes are the byte order mark alone, so nothing of the old layout is left after it.
    EXPECT_EQ(fs::file_size(out_ / "Data" / "Empty.txt"), 2u);
}

TEST_F(RecordWritersTest, AnEscortWritesItsPathAndAttackPointsAndReadsBack) {
    engine::GameObject* escort = engine::GameObject::Create("Escort_3");
    auto* save = escort->AddComponent<SaveEscortModeData>();
    for (engine::Vector3 p : {engine::Vector3(1, 0, 2), engine::Vector3(3.5f, 0, 4)}) {
        engine::GameObject* point = engine::GameObject::Create("point");
        point->transform()->SetPosition(p);
        // The lists are filled after the component is added; that works because it writes during
        // the frame below, not when it is added.
        save->_listPoint.emplace_back(point->transform());
    }
    engine::GameObject* spawn = engine::GameObject::Create("spawn");
    spawn->transform()->SetPosition({10, 0, 10});
    auto* attack = spawn->AddComponent<AttackEscorterPoint>();
    attack->m_oAttackEscorterData.m_listAttackEscorterNPCId = {1001, 1002};
    save->_listAttackSpawnPoint.emplace_back(attack);
    Frame();
    const std::string text = Written("Escort_3");
    // Bars part the sections. Path points are run together as plain triples, so six numbers mean
    // two points, while an attack point is its position followed by its NPC ids.
    EXPECT_EQ(text, "0|1,0,2,3.5,0,4|10,0,10,1001,1002|");
    EscortMission back;
    ASSERT_TRUE(back.UnSerialize(text));
    ASSERT_EQ(back.m_listPath.size(), 2u);
    EXPECT_FLOAT_EQ(back.m_listPath[1].x, 3.5f);
    ASSERT_GE(back.m_listAttackSpawnPointData.size(), 1u);
    EXPECT_EQ(back.m_listAttackSpawnPointData[0].m_listAttackEscorterNPCId, (std::vector<int>{1001, 1002}));
    EXPECT_FLOAT_EQ(back.m_listAttackSpawnPointData[0].m_vtPosition.z, 10);
}

TEST_F(RecordWritersTest, AnEscortWithNothingGivenWritesAnEmptyMission) {
    engine::GameObject::Create("Escort_0")->AddComponent<SaveEscortModeData>();
    Frame();
    EXPECT_EQ(Written("Escort_0"), "0||");
}

// Joined to the Data folder, "../Escaped" would land one level up in the output root. The name
// ".." would give "...txt" inside Data, and it is refused too. Each refusal logs one line, hence
// the count of 2.
TEST_F(RecordWritersTest, ANameThatWouldLeaveTheDataFolderWritesNothing) {
    engine::LogCapture log;
    engine::GameObject::Create("../Escaped")->AddComponent<SaveCharacterData>();
    engine::GameObject::Create("..")->AddComponent<SaveEscortModeData>();
    Frame();
    EXPECT_EQ(log.Count("not a file name: "), 2);
    EXPECT_FALSE(fs::exists(out_ / "Escaped.txt"));
    EXPECT_FALSE(fs::exists(out_ / "Data" / "...txt"));
}

TEST_F(RecordWritersTest, AFailedWriteEndsWithTheErrorInTheLog) {
    // With its folder gone the writer has nowhere to put the file. The last check shows that it
    // doesn't quietly recreate the folder.
    fs::remove_all(out_ / "Data");
    engine::LogCapture log;
    engine::GameObject::Create("Layout_2")->AddComponent<SaveCharacterData>();
    Frame();
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_FALSE(fs::exists(out_ / "Data"));
}

}  // namespace
