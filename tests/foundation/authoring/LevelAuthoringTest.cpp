/*
 * Runs the level authoring tools and checks what they leave behind: the display file of a level
 * step, the door with its trigger, the editor camera's movement and the drawn path lines. The main
 * test goes full circle: the scene writes its file, the level's own loader reads it, and the data
 * is serialized again and compared with the same text. Smaller scenes built in code then pin down
 * the order of the chunks, the counting of groups and the file name. Writing happens as the
 * editor's frames run, so a test must load the scene or step a frame before it looks for a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "foundation/authoring/AddDoorTriggerTool.h"
#include "foundation/authoring/ControlCamera_LevelEditor.h"
#include "foundation/authoring/LevelEditor.h"
#include "foundation/authoring/StepData.h"
#include "foundation/authoring/WriteFile.h"
#include "levels/level/BaseLevel.h"
#include "levels/world/DoorTrigger.h"
#include "levels/world/OpenCloseDoor.h"
#include "npc/group/BaseGroup.h"
#include "npc/group/Group.h"
#include "npc/group/GroupA.h"
#include "npc/group/GroupB.h"
#include "npc/group/GroupC.h"
#include "support/AuthoringFixture.h"

namespace fs = std::filesystem;

namespace {

// The authoring tools in their scene and in small scenes of their own; what they write goes to a
// folder of the test's own.
class LevelAuthoringTest : public AuthoringTest {
  protected:
    // Parents the object first and places it afterwards, so `pos` and `euler` are the values it
    // ends up with and are not changed by the parenting.
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                                     engine::Vector3 pos = {}, engine::Vector3 euler = {}) {
        engine::GameObject* obj = engine::GameObject::Create(name);
        obj->transform()->SetParent(parent->transform());
        obj->transform()->SetPosition(pos);
        obj->transform()->SetEulerAngles(euler);
        return obj;
    }
    // A group object with its id and point markers, as the exporter finds it among its children.
    template <typename G>
    static G* AddGroup(engine::GameObject* editor, const std::string& name, int id,
                       std::vector<engine::Vector3> points = {}) {
        engine::GameObject* obj = Child(editor, name);
        G* group = obj->AddComponent<G>();
        group->m_iID = id;
        engine::GameObject* path = Child(obj, "Path");
        group->trsPath = engine::Handle<engine::Transform>(path->transform());
        // The points are added in the order given, and the exporter writes them in that order.
        // Without points the group still gets its Path object, and its point field comes out
        // empty.
        for (size_t i = 0; i < points.size(); ++i)
            group->m_listPathPoint.emplace_back(
                Child(path, "point_" + std::to_string(i), points[i])->transform());
        return group;
    }
};

// Each chunk ends with ']'. The first holds the born points, position then angles. A group chunk
// holds its letter, its count within that letter, its id, its position and angles, its path points
// and its characters, each closed by '/'. In "6,0,-2,0,180,0,4,11,/" the 4 is the character and
// the 11 its reserve data. Step records come last.
const char* const AUTHORED =
    "0,0,-6,0,0,0|2.5,0,-6,0,90,0|]"
    "A|0|1|-5,0,0,0,0,0,|-5,0,0,-5,0,6,0,0,6,|-5,0,0,0,0,0,0,0,/-4,0,-1,0,0,0,0,3,/|]"
    "B|0|2|5,0,-2,0,0,0,|4,0,-2,6,0,-2,5,0,-4,|4,0,-2,0,0,0,1,6,/6,0,-2,0,180,0,4,11,/|]"
    "prefixStepData,1,1,reach the yard gate,4,0,4,0,180,0,]";

TEST_F(LevelAuthoringTest, TheAuthoringSceneWritesItsDisplayFileAndTheLevelReadsItBackEqual) {
    LoadScene("LevelAuthoring");
    const fs::path file = out_ / "Data" / "QDX_LevelData" / "Level_display_9_1_1.txt";
    const std::string bytes = engine::ReadFileBytes(file);
    ASSERT_GE(bytes.size(), 2u);
    // FE FF is the byte order mark of big-endian UTF-16; decoding removes it, so the text compared
    // next starts with the first born point.
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFE\xFF"));
    EXPECT_EQ(engine::Resources::DecodeText(bytes), AUTHORED);
    EXPECT_NE(Find("LevelEdited_9_1_1"), nullptr);

    // Read through the level's own loader, as a level of chapter 9 would.
    engine::Resources::SetRoot(out_);
    // Without this a text cached under the shipped root could be returned in place of the file
    // just written.
    engine::Resources::ClearCache();
    BaseLevel level;
    BaseLevel::StepData step;
    // The step gets empty groups with the two ids that occur in the file, ready for the loader to
    // fill.
    for (int id : {1, 2}) {
        step.m_listGroup.push_back(std::make_unique<Group>());
        step.m_listGroup.back()->m_iId = id;
    }
    std::vector<std::string> records;
    level.LoadDisplayData(9, 1, 1, step, [&](int stepID, std::string_view record) {
        EXPECT_EQ(stepID, 1);
        records.emplace_back(record);
    });
    ASSERT_EQ(step.m_listBornPos.size(), 2u);
    EXPECT_FLOAT_EQ(step.m_listBornPos[1].x, 2.5f);
    EXPECT_FLOAT_EQ(step.m_listBornEuler[1].y, 90);
    EXPECT_EQ(records, std::vector<std::string>{"prefixStepData,1,1,reach the yard gate,4,0,4,0,180,0,"});

    // Written again from what was read, the file comes out the same.
    std::string again;
    for (size_t i = 0; i < step.m_listBornPos.size(); ++i) {
        std::string entry = BaseGroup::SerializeVector3(step.m_listBornPos[i]) +
                            BaseGroup::SerializeVector3(step.m_listBornEuler[i]);
        // Each serialized vector ends with a comma, but a born point has none before its '|':
        // "0,0,-6,0,0,0," loses the last one.
        entry.pop_back();
        again += entry + "|";
    }
    again += "]";
    for (const auto& group : step.m_listGroup) again += BaseGroup::Serialize(*group) + "]";
    for (const std::string& record : records) again += record + "]";
    EXPECT_EQ(again, AUTHORED);
    EXPECT_EQ(step.m_listGroup[1]->m_listCharacter[1]._Character, EuCharacter::eu_female_doctor);
    EXPECT_EQ(step.m_listGroup[1]->m_listCharacter[1].m_reserveData, 11);
}

TEST_F(LevelAuthoringTest, GroupsAreCountedPerKindAndStepRecordsComeLast) {
    engine::GameObject* root = engine::GameObject::Create("Editor");
    LevelEditor* editor = root->AddComponent<LevelEditor>();
    engine::GameObject* born = Child(root, "Born");
    // Numbers are written with at most three decimals: 1.23456 becomes 1.235, while -1.23456
    // becomes -1.234 and not -1.235.
    Child(born, "b0", {1.23456f, 0, 2}, {0, 90, 0});
    Child(born, "b1", {-1.23456f, 0.5f, 0});
    editor->BornPointRoot = engine::Handle<engine::Transform>(born->transform());
    // Made before the groups on purpose: its record must still come out behind them, whatever the
    // order of the children.
    StepData* step = Child(root, "Step_12", {1, 0, 1})->AddComponent<StepData>();
    step->StepId = 12;
    step->m_stepAct = 3;
    step->stepContent = "talk";
    AddGroup<GroupB>(root, "GroupB_7", 7);
    // Neither this short name nor "Other" below belongs to a group or a step, so they must add
    // nothing to the text.
    Child(root, "Gr");
    AddGroup<GroupA>(root, "GroupA_3", 3, {{0, 0, 0}, {2, 0, 0}});
    Child(root, "Other");
    AddGroup<GroupB>(root, "GroupB_8", 8);
    AddGroup<GroupC>(root, "GroupC_9", 9, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    // Groups keep the order of the children, but each letter counts for itself: the second B gets
    // 1 although an A stands between them, and the C starts again at 0.
    EXPECT_EQ(editor->BuildText(),
              "1.235,0,2,0,90,0|-1.234,0.5,0,0,0,0|]"
              "B|0|7|0,0,0,0,0,0,|||]"
              "A|0|3|0,0,0,0,0,0,|0,0,0,2,0,0,||]"
              "B|1|8|0,0,0,0,0,0,|||]"
              "C|0|9|0,0,0,0,0,0,|0,0,0,1,0,0,0,0,1,||]"
              "prefixStepData,12,3,talk,1,0,1,0,0,0,]");
    EXPECT_EQ(editor->FileName(), "./Assets/Resources/Data/QDX_LevelData/Level_display_1_1_1.txt");
}

TEST_F(LevelAuthoringTest, AStepWithoutBornPointsStillClosesItsFirstChunk) {
    engine::GameObject* root = engine::GameObject::Create("Editor");
    LevelEditor* editor = root->AddComponent<LevelEditor>();
    editor->ChapterID = 2;
    editor->LevelID = 5;
    editor->taskStepID = 3;
    // No born point root is set, so the first chunk is empty, yet its ']' must be there for a
    // reader to find the later chunks in their places.
    EXPECT_EQ(editor->BuildText(), "]");
    EXPECT_EQ(editor->FileName(), "./Assets/Resources/Data/QDX_LevelData/Level_display_2_5_3.txt");
    // The editor writes on its first frame. FileName gives a path under ./Assets/Resources, while
    // the file itself lands in the test's own folder.
    Frame();
    EXPECT_TRUE(fs::exists(out_ / "Data" / "QDX_LevelData" / "Level_display_2_5_3.txt"));
}

TEST_F(LevelAuthoringTest, TheDoorToolMakesAWorkingDoorAndAnInvisibleTriggerBesideIt) {
    LoadScene("LevelAuthoring");
    engine::GameObject* hinge = Find("DoorHinge");
    ASSERT_NE(hinge, nullptr);
    OpenCloseDoor* door = hinge->GetComponent<OpenCloseDoor>();
    ASSERT_NE(door, nullptr);
    engine::GameObject* cube = Find("doorTrigger");
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->transform()->parent(), Find("Doors")->transform());
    DoorTrigger* trigger = cube->GetComponent<DoorTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->_OpenDoor.Get(), door);
    EXPECT_EQ(trigger->m_euDoorType, EuDoorType::eu_direct_open);
    ASSERT_NE(cube->GetComponent<engine::Collider>(), nullptr);
    EXPECT_TRUE(cube->GetComponent<engine::Collider>()->isTrigger());
    // The cube keeps its collider to notice characters but has neither renderer nor mesh, so
    // nothing of it is drawn.
    EXPECT_EQ(cube->GetComponent<engine::Renderer>(), nullptr);
    EXPECT_EQ(cube->GetComponent<engine::MeshFilter>(), nullptr);
    // One unit along the tool's right from the hinge, one up.
    const engine::Vector3 p = cube->transform()->position();
    EXPECT_NEAR(p.x, 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(p.z, 8, 1e-4f);
}

TEST_F(LevelAuthoringTest, TheDoorToolOnItsOwnHingeUsesHalfAUnit) {
    engine::GameObject* top = engine::GameObject::Create("Top");
    engine::GameObject* wall = Child(top, "Wall");
    engine::GameObject* tool = Child(wall, "Leaf", {2, 0, 0}, {0, 90, 0});
    // Inactive while its field is set, as a scene sets fields before the tool is created.
    tool->SetActive(false);
    tool->AddComponent<AddDoorTriggerTool>()->m_bIsParentAsAxis = false;
    tool->SetActive(true);
    EXPECT_NE(tool->GetComponent<OpenCloseDoor>(), nullptr);
    EXPECT_EQ(wall->GetComponent<OpenCloseDoor>(), nullptr);
    engine::GameObject* cube = nullptr;
    // Looks only at the direct children of Top, so a trigger placed under the wall or the leaf is
    // not found and the test fails.
    for (int i = 0; i < top->transform()->childCount(); ++i)
        if (top->transform()->GetChild(i)->gameObject()->name() == "doorTrigger")
            cube = top->transform()->GetChild(i)->gameObject();
    ASSERT_NE(cube, nullptr) << "the trigger goes under the tool's grandparent";
    // Facing +x, the tool's right is -z.
    const engine::Vector3 p = cube->transform()->position();
    // From the hinge at (2, 0, 0), half a unit along -z and one unit up give (2, 1, -0.5). The
    // trigger also faces the way the tool does.
    EXPECT_NEAR(p.x, 2, 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(p.z, -0.5f, 1e-4f);
    EXPECT_NEAR(cube->transform()->forward().x, 1, 1e-4f);
}

TEST_F(LevelAuthoringTest, TheCameraFliesByKeys) {
    struct Case {
        const char* name;
        std::vector<engine::KeyCode> keys;
        engine::Vector3 moved;  // after one second, the camera facing +z
        float turned;           // degrees about its vertical axis
    };
    using K = engine::KeyCode;
    const Case cases[] = {
        {"W forward", {K::W}, {0, 0, 2}, 0},
        {"S back, even with W", {K::S, K::W}, {0, 0, -2}, 0},
        {"D right, even with A", {K::D, K::A}, {2, 0, 0}, 0},
        {"A left", {K::A}, {-2, 0, 0}, 0},
        {"up arrow lifts one unit a second", {K::Up}, {0, 1, 0}, 0},
        {"down arrow lowers", {K::Down}, {0, -1, 0}, 0},
        {"right arrow turns, winning over left", {K::Right, K::Left}, {0, 0, 0}, 30},
        {"left arrow turns back", {K::Left}, {0, 0, 0}, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* cam = engine::GameObject::Create("Cam");
        auto* fly = cam->AddComponent<ControlCamera_LevelEditor>();
        fly->MoveSpeed = 2;
        fly->RotateAngle = 30;
        for (K k : c.keys) engine::Input::SetKey(k, true);
        // Sixty frames make the one second the table assumes, so a speed of 2 moves the camera 2
        // units and an angle of 30 turns it 30 degrees. The up and down arrows move it one unit
        // whatever MoveSpeed is.
        Frames(60);
        for (K k : c.keys) engine::Input::SetKey(k, false);
        Frame();
        const engine::Vector3 p = cam->transform()->position();
        EXPECT_NEAR(p.x, c.moved.x, 1e-3f);
        EXPECT_NEAR(p.y, c.moved.y, 1e-3f);
        EXPECT_NEAR(p.z, c.moved.z, 1e-3f);
        float yaw = cam->transform()->eulerAngles().y;
        // Angles are reported from 0 to 360, so a turn of -30 arrives as 330 and is brought back
        // before comparing.
        if (yaw > 180) yaw -= 360;
        EXPECT_NEAR(yaw, c.turned, 1e-2f);
        // Removed at once, so that this camera does not go on answering the keys of the next case.
        engine::World::Get().DestroyImmediate(cam);
    }
}

TEST_F(LevelAuthoringTest, DrawLineLaysSevenParallelLinesAcrossThePath) {
    // The line list is shared, so whatever was drawn earlier would spoil the count of seven.
    engine::DebugDraw::Clear();
    LevelEditor::DrawLine({0, 0, 0}, {0, 0, 4});
    const auto& lines = engine::DebugDraw::lines();
    ASSERT_EQ(lines.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        // The lines lie 0.1 apart and run from one side to the other: k = 0 gives x = 0.3, k = 3
        // lies on the path itself at 0, and k = 6 gives -0.3.
        EXPECT_NEAR(lines[k].from.x, 0.1f * static_cast<float>(k - 3) * -1, 1e-5f);
        EXPECT_NEAR(lines[k].to.z, 4, 1e-5f);
    }
}

}  // namespace
