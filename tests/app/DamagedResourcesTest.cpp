// The game's own files damaged one at a time (emptied, cut short, every record refused, one number made
// absurd): a file the game needs and cannot use stops it with exit 2 naming the file; a file partly
// readable plays, with a log line for each record or value refused; a level won is saved as it ends,
// whatever becomes of its screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/LevelProgress.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

using Edit = std::function<std::string(const std::string&)>;

std::string ShippedBytes(const std::string& file) {
    std::ifstream in(fs::path(CELLBLOCK_RESOURCES) / file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Edit CutTo(size_t size) {
    return [size](const std::string& bytes) { return bytes.substr(0, size); };
}
std::string Emptied(const std::string&) {
    return {};
}
std::string CutInHalf(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}
// Every "]"-closed record of a display file that starts with `prefix` taken out.
Edit WithoutRecords(const std::string& prefix) {
    return [prefix](const std::string& bytes) {
        std::string out;
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find(']', start);
            end = end == std::string::npos ? bytes.size() : end + 1;
            if (bytes.compare(start, prefix.size(), prefix) != 0) out += bytes.substr(start, end - start);
            start = end;
        }
        return out;
    };
}
// The first `from` replaced by `to`.
Edit Replaced(const std::string& from, const std::string& to) {
    return [from, to](std::string bytes) {
        if (size_t at = bytes.find(from); at != std::string::npos) bytes.replace(at, from.size(), to);
        return bytes;
    };
}
// Each line cut to its first field, too few for any table row.
std::string FirstFieldsOnly(const std::string& bytes) {
    std::string out;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) out += line.substr(0, line.find('>')) + "\n";
    return out;
}

// The number `number` inside the first `context` of the text replaced by `value`.
Edit NumberIn(const std::string& context, const std::string& number, const std::string& value) {
    return [=](const std::string& bytes) {
        const size_t at = bytes.find(context);
        if (at == std::string::npos) return bytes;
        std::string out = bytes;
        out.replace(at + context.find(number), number.size(), value);
        return out;
    };
}

// A JSON file with `key` of the first object whose name (or component type) is `owner` set to a number
// given as text, so 1e30 stays as it is written.
Edit JsonNumber(const std::string& owner, const std::string& key, const std::string& value) {
    return [=](const std::string& bytes) {
        nlohmann::json doc = nlohmann::json::parse(bytes);
        bool done = false;
        std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& node) {
            if (done) return;
            if (node.is_object()) {
                if (node.value("name", "") == owner && node.contains("transform")) {
                    node["transform"][key][0] = "@";
                    done = true;
                    return;
                }
                if (node.value("type", "") == owner && node.contains(key)) {
                    node[key] = "@";
                    done = true;
                    return;
                }
            }
            if (node.is_structured())
                for (auto& child : node) walk(child);
        };
        walk(doc);
        std::string text = doc.dump();
        text.replace(text.find("\"@\""), 3, value);
        return text;
    };
}

class DamagedResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir / "data");
        // Consent given and every lesson behind the player, so no guide holds the screens.
        std::ofstream(dir / "data" / "prefs.json") << R"({"Privacy": {"i": 1}, "mainGuide": {"i": 21},
            "successUIGuide": {"i": 6}, "shiftAttackTypeGuide": {"i": 1}})";
    }

    // The shipped resources under a scratch root, every entry a link to them but the files given, which
    // hold the bytes given.
    fs::path Resources(const std::map<std::string, std::string>& files) {
        const fs::path root = dir / "res";
        fs::remove_all(root);
        Mirror(CELLBLOCK_RESOURCES, root, "", files);
        return root;
    }

    cellblock_test::GameRun PlayLevel1(const fs::path& root, const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        return cellblock_test::RunGame("--level 1 --seed 1 --resources " + root.string() + " --data-dir " +
                                       (dir / "data").string() + " --script " +
                                       (dir / "script.txt").string());
    }

    nlohmann::json SavedPrefs() {
        std::ifstream in(dir / "data" / "prefs.json");
        return nlohmann::json::parse(in, nullptr, false);
    }

    const cellblock_test::ScratchFolder scratch{"cellblock_damaged"};
    const fs::path& dir = scratch.path();

  private:
    static void Mirror(const fs::path& from, const fs::path& to, const std::string& at,
                       const std::map<std::string, std::string>& files) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            const std::string name = entry.path().filename().string();
            const std::string path = at.empty() ? name : at + "/" + name;
            if (auto it = files.find(path); it != files.end()) {
                std::ofstream(to / name, std::ios::binary) << it->second;
                continue;
            }
            bool above = false;
            for (const auto& [file, bytes] : files) above = above || file.rfind(path + "/", 0) == 0;
            if (above)
                Mirror(entry.path(), to / name, path, files);
            else
                fs::create_symlink(entry.path(), to / name);
        }
        for (const auto& [file, bytes] : files) {
            const fs::path rel(file);
            if (rel.parent_path() == fs::path(at) && !fs::exists(to / rel.filename()))
                std::ofstream(to / rel.filename(), std::ios::binary) << bytes;
        }
    }
};

constexpr const char* kDisplay = "Data/QDX_LevelData/Level_display_1_1_1.txt";
constexpr const char* kDoor = "Data/QDX_LevelData/Level_door_1_1.txt";

TEST_F(DamagedResourcesTest, ARequiredFileThatHoldsNothingUsableStopsTheGameNamingIt) {
    struct Case {
        const char* file;
        Edit damage;
        const char* why;
    };
    const Case cases[] = {
        // Born point and group layouts, but not one of the step's records.
        {kDisplay, CutTo(172), "gives its step no step record"},
        {kDisplay, CutTo(200), "gives its step no step record"},
        {kDisplay, WithoutRecords("prefixStepData,"), "gives its step no step record"},
        {"Data/QDX_TableData/EquipDataTable.txt", Emptied, "holds no record this game can read"},
        {"Data/QDX_TableData/PlayerDataTable.txt", Emptied, "holds no record this game can read"},
        {"Data/QDX_TableData/LevelInfoTable.txt", FirstFieldsOnly, "holds no record this game can read"},
        {"UI/ControlUI.json", CutInHalf, "is not readable JSON"},
        {"UI/ControlUI.json", [](const std::string&) { return std::string("[1, 2]"); }, "is not a template"},
        {"UI/Atlas/GameAtlas.json", [](const std::string&) { return std::string("[]"); }, "is not an atlas"},
        {"Anim/player_stand.json", [](const std::string&) { return std::string("[]"); },
         "is not an animation clip"},
        {"Scenes/DormitoryScene.json", CutInHalf, "is not readable JSON"},
        {"Scenes/DormitoryScene.json", Emptied, "is empty"},
        {"Scenes/DormitoryScene.json", [](const std::string&) { return std::string("{}"); },
         "has no \"objects\" list"},
        // The cut leaves a step in the scene "pas".
        {"Data/QDX_LevelData/Level_group_1_1.txt", CutInHalf, "names a scene that does not exist: pas"},
        // The corridor's one door into the yard recorded as leading nowhere.
        {kDoor, Replaced(">playground>playground_1>0", ">>_0>0"),
         "leaves step 3 (playground) with no door leading to it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.why);
        const fs::path root = Resources({{c.file, c.damage(ShippedBytes(c.file))}});
        cellblock_test::GameRun r = PlayLevel1(root, "until probe level_state eu_running 30\nwait 3\n");
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_NE(r.output.find(std::string(c.file) + " " + c.why), std::string::npos) << r.output;
    }
}

TEST_F(DamagedResourcesTest, APartlyReadableLevelFilePlaysAndLogsEachRecordSkipped) {
    const std::string shipped = ShippedBytes(kDisplay);
    struct Case {
        std::string bytes;
        const char* logged;
        int tasks;  // the step's tasks left once it runs
    };
    std::string badLayout = shipped;
    // The layout of the group the player talks to: the talk goes on with no one opposite him.
    badLayout.replace(badLayout.find("]B|0|1|"), 7, "]B|x|1|");
    std::string unknownTask = shipped;
    unknownTask.replace(unknownTask.find("prefixStepData,3,2,"), 19, "prefixStepData,3,99,");
    const Case cases[] = {
        {badLayout, "bad group layout, skipped: B|x|1|", 4},
        {unknownTask, "not deal step task type 99, skipped", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        const fs::path root = Resources({{kDisplay, c.bytes}});
        cellblock_test::GameRun r =
            PlayLevel1(root, "until probe level_state eu_running 30\nexpect probe level_tasks_left " +
                                 std::to_string(c.tasks) + "\n");
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find(c.logged), std::string::npos) << r.output;
    }
}

// A bad door line is skipped naming the file and line, and its door leads where its scene's own
// trigger does: the yard's way back, and the corridor's door into the yard, which no other line names.
TEST_F(DamagedResourcesTest, ABadDoorLineIsSkippedNamingItsFileAndLineAndItsDoorLeadsWhereItsSceneSays) {
    const std::string shipped = ShippedBytes(kDoor);
    const Edit edits[] = {
        Replaced("door>playground_1>1>passageZ>", "door>playground_1>1>passageX>"),
        Replaced("door>playground_1>1>passageZ>passageZ_2>0", "door>playground_1>1>passageZ>passageZ_2>4"),
        Replaced(">playground>playground_1>0", ">playgrond>playgrond_1>0"),
        Replaced(">playground>playground_1>0", ">playground>playground_1>9")};
    const char* logged[] = {
        " line 5: door in or to a scene the game does not hold, skipped: door>playground_1",
        " line 5: unknown door type 4, skipped: door>playground_1",
        " line 4: door in or to a scene the game does not hold, skipped: door>passageZ_2",
        " line 4: unknown door type 9, skipped: door>passageZ_2"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(logged[i]);
        const fs::path root = Resources({{kDoor, edits[i](shipped)}});
        cellblock_test::GameRun r = PlayLevel1(root, "until probe level_state eu_running 30\nwait 3\n");
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find(std::string(kDoor) + logged[i]), std::string::npos) << r.output;
    }
}

// Level 3 without the line of the corridor's door into the yard: that door's trigger leads to the yard
// on its own, and the level is played through to its win.
TEST_F(DamagedResourcesTest, LevelThreeWithoutTheRecordOfItsDoorIntoTheYardIsWon) {
    constexpr const char* kDoor3 = "Data/QDX_LevelData/Level_door_1_3.txt";
    const std::string shipped = ShippedBytes(kDoor3);
    const std::string line = "door>passageZ_2>0>playground>playground_1>0\n";
    ASSERT_NE(shipped.find(line), std::string::npos);
    const fs::path root = Resources({{kDoor3, Replaced(line, "")(shipped)}});
    cellblock_test::WriteLevelProgress(dir / "data", 2);
    const std::string script = std::string(CELLBLOCK_TEST_DATA) + "/app/levels/story_03.txt";
    cellblock_test::GameRun r =
        cellblock_test::RunGame("--level 3 --seed 1 --resources " + root.string() + " --data-dir " +
                                (dir / "data").string() + " --script " + script);
    EXPECT_EQ(r.code, 0) << r.output;
}

// A record naming a door, a game, a tool, a line or a conversation that is not there is told where it is
// read, with its file and record. A level whose main task could then never be done is refused as its
// card refuses it (exit 2 naming the file); any other is played to its win, or to the task it spoilt.
TEST_F(DamagedResourcesTest, ARecordNamingWhatIsNotThereIsToldAndALevelLeftUnwinnableIsRefused) {
    constexpr const char* kDisplay3 = "Data/QDX_LevelData/Level_display_1_3_1.txt";
    constexpr const char* kDisplay4 = "Data/QDX_LevelData/Level_display_1_4_1.txt";
    constexpr const char* kDialogue = "Data/QDX_TableData/SessionDataTable.txt";
    auto played = [](int level) {
        char name[16];
        std::snprintf(name, sizeof name, "story_%02d.txt", level);
        std::ifstream in(fs::path(CELLBLOCK_TEST_DATA) / "app" / "levels" / name);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string level1 = played(1);
    // Level 3 played past the heal pack behind the cell's second door, which its door line opened.
    const std::string level3 = Replaced("goto -16 0 40\n", "")(played(3));
    // Level 1 to its talk: the conversation is opened, and the task is done as it closes.
    const std::string toTheTalk = level1.substr(0, level1.find("tap BtnAction\n")) +
                                  "tap BtnAction\nwait 1\nuntil probe level_tasks_left <3 5\n";
    const std::string refused = "cellblock: story level ";
    struct Case {
        const char* file;
        Edit damage;
        int level;
        std::string script;
        int code;
        std::vector<std::string> logged;
        const char* alsoFile = nullptr;  // a second file damaged with it
        Edit alsoDamage = nullptr;
    };
    std::vector<Case> cases;
    // Level 1's door out of the cell, by a door number the cell does not have.
    for (const char* door : {"110", "-1", "0", "2147483647"})
        cases.push_back({kDisplay,
                         Replaced("prefixStepData,4,13,1,", std::string("prefixStepData,4,13,") + door + ","),
                         1,
                         level1,
                         2,
                         {refused + "1 cannot be played: " + kDisplay + " step record 4,13," + door +
                          ",14.2,0,0,: door " + door +
                          " is no door of Scenes/DormitoryScene.json; the step cannot be done"}});
    // The door's number not a whole number: told, and read as 0, which is no door.
    for (const char* value : {"inf", "nan", "1e30", "-0.8", "1e-30", "2147483648"})
        cases.push_back(
            {kDisplay,
             Replaced("prefixStepData,4,13,1,", std::string("prefixStepData,4,13,") + value + ","),
             1,
             level1,
             2,
             {std::string(kDisplay) + ": step record 4,13," + value + ",14.2,0,0,: content field 1 \"" +
                  value + "\" is not a whole number; read as 0",
              "door 0 is no door of Scenes/DormitoryScene.json; the step cannot be done"}});
    // The layout of the group level 1's kill task names refused: no one of it stands in the level.
    cases.push_back({kDisplay,
                     Replaced("]B|1|2|", "]B|x|2|"),
                     1,
                     level1,
                     2,
                     {refused + "1 cannot be played: " + kDisplay +
                      " step record 3,2,2,0.2,0,-3.4,: kill task of step "
                      "1 names group 2, which no group layout of " +
                      kDisplay + " places"}});
    // Level 3's cell lock opened by a game the game does not have.
    for (const char* game : {"0", "110", "2147483647"})
        cases.push_back(
            {kDisplay3,
             Replaced("prefixStepData,1,14,4_3,", std::string("prefixStepData,1,14,") + game + "_3,"),
             3,
             played(3),
             2,
             {refused + "3 cannot be played: " + kDisplay3 + " step record 1,14," + game +
              "_3,-12,0,3.4,: mini-game " + game + " is no game of 1 to 6; the step cannot be done"}});
    // Level 4's yard key of no kind, or an item of no act: no key lies in the level, and the warehouse's
    // locked door, which its step must go through, can never open.
    const std::string noKey =
        refused +
        "4 cannot be played: Data/QDX_LevelData/Level_display_1_4_2.txt step record "
        "2,13,2,13.2,0,6,: door 2 of warehouse needs a key "
        "(Data/QDX_LevelData/Level_door_1_4.txt), and no record of the level gives one; the "
        "step cannot be done";
    cases.push_back(
        {kDisplay4,
         Replaced("prefixStepData,103,8,1,", "prefixStepData,103,8,-1,"),
         4,
         played(4),
         2,
         {std::string(kDisplay4) + ": step record 103,8,-1,6,0,11,0,0,0,: tool kind -1 is none of 1",
          noKey}});
    cases.push_back(
        {kDisplay4,
         Replaced("prefixStepData,103,8,1,", "prefixStepData,103,99,1,"),
         4,
         played(4),
         2,
         {std::string(kDisplay4) + ": step record 103,99,1,6,0,11,0,0,0,: act 99 is neither an item nor "
                                   "a task; skipped",
          noKey}});
    // A talk naming a conversation the dialogue table lacks ends as it starts, and the task with it.
    cases.push_back(
        {kDisplay,
         Replaced("prefixStepData,2,3,1_6,", "prefixStepData,2,3,1_110,"),
         1,
         toTheTalk,
         0,
         {std::string(kDisplay) + ": step record 2,3,1_110,-4.6,0,-0.4,: names conversation 110, which " +
              kDialogue + " does not hold; the talk ends as it starts",
          "no dialog 110 in Data/QDX_TableData/SessionDataTable.txt"}});
    // A gun item holding a hammer would arm the player's gun hand with it: it is not placed. A cabinet's
    // prop the catalogue does not hold would be counted into his equipment: told.
    const std::string started =
        "tap UIRoot/PrivacyPanel/BtnAccept\nuntil probe level_state eu_running 30\nwait 1\n";
    cases.push_back(
        {"Data/QDX_LevelData/Level_display_1_2_2.txt",
         Replaced("prefixStepData,101,10,204_", "prefixStepData,101,10,-1_"),
         2,
         started,
         0,
         {"Data/QDX_LevelData/Level_display_1_2_2.txt: step record 101,10,-1_1_301_12,-10,0,-7,0,0,0,: "
          "weapon -1 is no gun of the game; nothing is placed"}});
    cases.push_back(
        {"Data/QDX_LevelData/Level_display_1_6_1.txt",
         Replaced("prefixStepData,2,18,3_1_502_2,", "prefixStepData,2,18,3_1_110_2,"),
         6,
         started,
         0,
         {"Data/QDX_LevelData/Level_display_1_6_1.txt: step record 2,18,3_1_110_2,10.6,0,9.2,: prop 110 is "
          "no item of Data/QDX_TableData/EquipInfoTable.txt; the cabinet gives nothing the player can use"}});
    // A dialogue line of id 0, the next of every last line, would carry every conversation on past its
    // end; a loop of next lines would never end: the line is skipped, the loop cut, and level 1 is won
    // through its four-line talk.
    cases.push_back({kDialogue,
                     Replaced("603>Not for long.>1>0\n", "603>Not for long.>1>0\n0>And again.>0>603\n"),
                     1,
                     level1,
                     0,
                     {"field 0: id 0 is the next of every conversation's last line, row skipped"}});
    cases.push_back(
        {kDialogue,
         Replaced("603>Not for long.>1>0\n", "603>Not for long.>1>601\n"),
         1,
         level1,
         0,
         {"SessionDataTable: line 603 goes back to line 601, a loop no conversation would leave; it "
          "ends at line 603"}});
    // A door line naming a door its scene lacks is skipped: level 3's cell door 2 then stands shut as its
    // scene builds it, and the level is won without the heal pack behind it.
    cases.push_back({"Data/QDX_LevelData/Level_door_1_3.txt",
                     Replaced("door>prison_2>3", "door>prison_110>3"),
                     3,
                     level3,
                     0,
                     {"Data/QDX_LevelData/Level_door_1_3.txt line 2: door 110 is no door of "
                      "Scenes/DormitoryScene.json (it holds 3), skipped: door>prison_110>3>>_0>0"}});
    // A door line leading in by a door the next scene lacks brings the player in at that step's born
    // point, and level 1 is won from there.
    cases.push_back(
        {kDoor,
         Replaced("passageZ>passageZ_1>0", "passageZ>passageZ_9>0"),
         1,
         Replaced("# step 2: passageZ\n",
                  "until probe player_pos -13.0,0.0 10\n# step 2: passageZ\n")(level1),
         0,
         {std::string(kDoor) + " line 1: leads in by door 9, which Scenes/cj_zouLang01.json does not "
                               "hold; the player comes in at passageZ's born point"}});
    // Two lines for one door of the cell: the scene's trigger would take the second, leading nowhere, and
    // the level's door lookups the first; the second is skipped and level 1 is won through the first.
    cases.push_back({kDoor,
                     Replaced("door>prison_3>3>>_0>0\n", "door>prison_3>3>>_0>0\ndoor>prison_1>0>>_0>0\n"),
                     1,
                     level1,
                     0,
                     {std::string(kDoor) +
                      " line 3: door 1 of prison has a line already, skipped: door>prison_1>0>>_0>0"}});
    // A task after a gap in its step's numbers is never given: told, and the step is done without it.
    cases.push_back({kDisplay,
                     Replaced("prefixStepData,3,2,2,", "prefixStepData,5,2,2,"),
                     1,
                     "tap UIRoot/PrivacyPanel/BtnAccept\nuntil probe level_state eu_running 30\n",
                     0,
                     {std::string(kDisplay) + ": task 4 of step 1 follows no task 3; it is never given"}});
    // Without the corridor's line for its door into the yard, the door leads where its trigger says, by a
    // door the yard does not have: the player comes in at the yard's born point (-16, 0), not at the
    // scene's origin, and level 3 is won.
    cases.push_back(
        {"Data/QDX_LevelData/Level_door_1_3.txt",
         Replaced("door>passageZ_2>0>playground>playground_1>0\n", ""),
         3,
         Replaced("# step 3: playground\n",
                  "until probe player_pos -16.0,0.0 10\n# step 3: playground\n")(played(3)),
         0,
         {"Scenes/cj_zouLang01.json: door 2, which Data/QDX_LevelData/Level_door_1_3.txt gives no line, "
          "leads in by door 9, which Scenes/OutdoorScene.json does not hold; the player comes in at that "
          "step's born point"},
         "Scenes/cj_zouLang01.json",
         NumberIn("\"m_iDoorId\": 2,\n       \"m_euTargetSceneType\": 2,\n       \"m_iTargetDoorID\": 1",
                  "D\": 1", "D\": 9")});
    for (const Case& c : cases) {
        const std::string bytes = c.damage(ShippedBytes(c.file));
        ASSERT_NE(bytes, ShippedBytes(c.file)) << c.file;
        SCOPED_TRACE(std::string(c.file) + " in level " + std::to_string(c.level) + ": " + c.logged.front());
        cellblock_test::WriteLevelProgress(dir / "data", c.level - 1);
        std::map<std::string, std::string> files = {{c.file, bytes}};
        if (c.alsoFile) {
            files[c.alsoFile] = c.alsoDamage(ShippedBytes(c.alsoFile));
            ASSERT_NE(files[c.alsoFile], ShippedBytes(c.alsoFile)) << c.alsoFile;
        }
        const fs::path root = Resources(files);
        std::ofstream(dir / "script.txt", std::ios::trunc) << c.script;
        cellblock_test::GameRun r = cellblock_test::RunGame(
            "--level " + std::to_string(c.level) + " --seed 1 --resources " + root.string() + " --data-dir " +
            (dir / "data").string() + " --script " + (dir / "script.txt").string());
        EXPECT_EQ(r.code, c.code) << r.output;
        for (const std::string& line : c.logged)
            EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    }
}

// An enemy id the enemy table does not hold is told with the table and the level file that named it.
TEST_F(DamagedResourcesTest, AnEnemyIdNoRowHoldsIsToldWithTheFileThatNamedIt) {
    constexpr const char* kGroup = "Data/QDX_LevelData/Level_group_1_1.txt";
    const fs::path root =
        Resources({{kGroup, Replaced("prison>1>1.5>30>0>0>0>1>401",
                                     "prison>1>1.5>30>0>0>0>1>9999")(ShippedBytes(kGroup))}});
    cellblock_test::GameRun r = PlayLevel1(root, "until probe level_state eu_running 30\nwait 3\n");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(
        r.output.find(std::string("NO EXIST ID 9999 in Data/QDX_TableData/EnemyDataTable.txt, named by ") +
                      kGroup),
        std::string::npos)
        << r.output;
}

// One number of one shipped file made absurd: the run plays on with a line naming the file and the value,
// or stops with exit 2 naming the file; it never crashes.
TEST_F(DamagedResourcesTest, AnAbsurdNumberInAShippedFileIsRefusedNamingTheFile) {
    const std::string group = "Data/QDX_LevelData/Level_group_1_1.txt";
    const std::string door = "Data/QDX_LevelData/Level_door_1_1.txt";
    const std::string enemies = "Data/QDX_TableData/EnemyDataTable.txt";
    const std::string player = "Data/QDX_TableData/PlayerDataTable.txt";
    const std::string scene = "Scenes/DormitoryScene.json";
    struct Case {
        std::string file;
        std::string names;  // what a line about it shows: the file, a template's path or the table's name
        Edit damage;
    };
    std::vector<Case> cases;
    auto add = [&](const std::string& file, const std::string& names, auto edit,
                   std::initializer_list<const char*> values) {
        for (const char* v : values) cases.push_back({file, names, edit(v)});
    };
    // Born point, patrol point, a guard's place in a layout, a pick-up's place and its count.
    add(kDisplay, kDisplay, [](const char* v) { return NumberIn("-12,0,5,0,180,0|", "-12", v); },
        {"inf", "-inf", "nan", "1e30"});
    add(kDisplay, kDisplay, [](const char* v) { return NumberIn("|1.2,0,-3.6,-0.8,", "-0.8", v); },
        {"1e30", "nan"});
    add(kDisplay, kDisplay, [](const char* v) { return NumberIn("-4,0,-1.2,0,323,", "323", v); }, {"3e38"});
    add(kDisplay, kDisplay, [](const char* v) { return NumberIn("101,12,1_50,-8,", "-8", v); }, {"inf"});
    add(kDisplay, kDisplay, [](const char* v) { return NumberIn("101,12,1_50,", "50", v); }, {"2147483647"});
    // An NPC count past the ids that follow, a pace below nothing, a door state past the states.
    add(group, group,
        [](const char* v) {
            return NumberIn("prison>1>1.5>30>0>0>0>1>401", "1>401", std::string(v) + ">401");
        },
        {"2147483647"});
    add(group, group, [](const char* v) { return NumberIn("prison>1>1.5>", "1.5", v); }, {"-1", "inf"});
    add(door, door, [](const char* v) { return NumberIn("door>prison_1>0>", ">0>", v); }, {">2147483647>"});
    // A group id no layout names, a camp the game does not know, a guard's starting behaviour without a
    // state: each is taken, and told with its file.
    add(group, group,
        [](const char* v) { return NumberIn("prison>1>1.5>", "1>1.5", std::string(v) + ">1.5"); },
        {"2147483647", "-2147483648"});
    add(group, group,
        [](const char* v) {
            return NumberIn("prison>1>1.5>30>0>0>0>1>401", "0>1>401", std::string(v) + ">1>401");
        },
        {"-1", "2147483647"});
    // A kill task naming a group its step does not hold.
    add(kDisplay, kDisplay,
        [](const char* v) { return NumberIn("prefixStepData,3,2,2,", "2,2,", std::string("2,") + v + ","); },
        {"inf", "2147483647"});
    add(kDisplay, kDisplay,
        [](const char* v) { return NumberIn("0,323,0,1,11,", "11,", std::string(v) + ","); },
        {"0", "2147483647", "-2147483648"});
    // Health and blows of the first enemy and of the player's first level.
    add(enemies, "EnemyDataTable", [](const char* v) { return NumberIn("0>0>0>0>110>", "110", v); },
        {"-1e30", "-5", "nan"});
    add(enemies, "EnemyDataTable", [](const char* v) { return NumberIn(">40,8,10>20>", "20", v); }, {"1e30"});
    // An enemy's level below nothing could cancel the armour rate's divisor.
    add(enemies, "EnemyDataTable",
        [](const char* v) { return NumberIn("401>1>Prisoner>", ">1>", std::string(">") + v + ">"); }, {"-1"});
    add(player, "PlayerDataTable", [](const char* v) { return NumberIn("1>100>3>0>0>0>500>", "500", v); },
        {"1e30", "-1"});
    // A model's place, the navigation mesh's grid and agent, the player's and an NPC's bodies.
    add(scene, "Scenes/DormitoryScene:", [](const char* v) { return JsonNumber("Cabinet1", "position", v); },
        {"1e30", "3e38"});
    add(scene,
        "Scenes/DormitoryScene:", [](const char* v) { return JsonNumber("NavMeshSettings", "cellSize", v); },
        {"1000000"});
    add(scene, "Scenes/DormitoryScene:",
        [](const char* v) { return JsonNumber("NavMeshSettings", "agentHeight", v); }, {"3e38"});
    add("Model/Player.json",
        "Model/Player:", [](const char* v) { return JsonNumber("CharacterController", "radius", v); },
        {"1e18", "-1"});
    add("Model/npc.json",
        "Model/npc:", [](const char* v) { return JsonNumber("CapsuleCollider", "height", v); }, {"1e18"});
    add("Model/npc.json", "Model/npc:", [](const char* v) { return JsonNumber("NavMeshAgent", "height", v); },
        {"3e38"});
    for (const Case& c : cases) {
        const std::string bytes = c.damage(ShippedBytes(c.file));
        ASSERT_NE(bytes, ShippedBytes(c.file)) << c.file;
        SCOPED_TRACE(c.file + ": " + bytes.substr(0, 160));
        const fs::path root = Resources({{c.file, bytes}});
        cellblock_test::GameRun r = PlayLevel1(root, "until probe level_state eu_running 30\nwait 3\n");
        ASSERT_TRUE(r.code == 0 || r.code == 2) << r.code << "\n" << r.output;
        // A line naming the file says what was refused, or why the game cannot go on.
        bool named = false;
        std::istringstream lines(r.output);
        for (std::string line; std::getline(lines, line);)
            named = named || (line.find(c.names) != std::string::npos &&
                              (line.find("is outside") != std::string::npos ||
                               line.find("is not finite") != std::string::npos ||
                               line.find("ids follow") != std::string::npos ||
                               line.find("matches no group") != std::string::npos ||
                               line.find("is none of 0 to 3") != std::string::npos ||
                               line.find("picks no starting state") != std::string::npos ||
                               line.find("the step cannot be done") != std::string::npos ||
                               (r.code == 2 && line.find("cannot") != std::string::npos)));
        EXPECT_TRUE(named) << r.output;
    }
}

// Numbers that crash nothing and leave every level playable are taken as written, refused by no line:
// a hit chance past 100 (the fight caps it), a camera sweeping backwards, achievement ids and counts at
// an int's limits.
TEST_F(DamagedResourcesTest, ANumberThatBreaksNothingIsTakenAsWritten) {
    constexpr const char* kEnemies = "Data/QDX_TableData/EnemyDataTable.txt";
    constexpr const char* kAchievements = "Data/QDX_TableData/AchievementDataTable.txt";
    constexpr const char* kStarted =
        "tap UIRoot/PrivacyPanel/BtnAccept\nuntil probe level_state eu_running 30\nwait 1\n";
    struct Case {
        const char* file;
        Edit damage;
        int level;
        const char* script;  // none: the level's play-through
        int cameras;         // the cameras the level shows once started; -1: not looked at
    };
    const Case cases[] = {
        // The guard of level 3 is built from its row: the play-through reaches it, sneaks on it and wins.
        {kEnemies, NumberIn("101>1>Guard>102>0>14>7>1:6,521:1,4:1>40,8,10>20>1.5>80>75>", ">75>", ">110>"), 3,
         nullptr, -1},
        // Level 4 keeps both its cameras, one sweeping backwards.
        {"Data/QDX_LevelData/Level_display_1_4_1.txt", NumberIn("60_6_0.8_0.05", "0.8", "-0.8"), 4,
         "tap UIRoot/PrivacyPanel/BtnAccept\nuntil probe level_state eu_running 30\nwait 1\nprint fans\n", 2},
        // Experience to a level at an int's limit: the level up waits for it, and the purse never wraps.
        {"Data/QDX_TableData/PlayerDataTable.txt", NumberIn("1>100>", "100", "2147483647"), 1, kStarted, -1},
        {kAchievements, NumberIn("1>-1>Escape artist 1>", "1>-1", "-2147483648>-1"), 1, kStarted, -1},
        {kAchievements, NumberIn("Win a story level>1>>1>", ">1>>1>", ">1>>-2147483648>"), 1, kStarted, -1},
    };
    for (const Case& c : cases) {
        const std::string bytes = c.damage(ShippedBytes(c.file));
        ASSERT_NE(bytes, ShippedBytes(c.file)) << c.file;
        SCOPED_TRACE(std::string(c.file) + " in level " + std::to_string(c.level));
        cellblock_test::WriteLevelProgress(dir / "data", c.level - 1);
        const fs::path root = Resources({{c.file, bytes}});
        fs::path script = dir / "script.txt";
        if (c.script) {
            std::ofstream(script, std::ios::trunc) << c.script;
        } else {
            char name[16];
            std::snprintf(name, sizeof name, "story_%02d.txt", c.level);
            script = fs::path(CELLBLOCK_TEST_DATA) / "app" / "levels" / name;
        }
        cellblock_test::GameRun r = cellblock_test::RunGame(
            "--level " + std::to_string(c.level) + " --seed 1 --resources " + root.string() + " --data-dir " +
            (dir / "data").string() + " --script " + script.string());
        EXPECT_EQ(r.code, 0) << r.output;
        for (const char* refusal : {"row skipped", "skipped:", "NO EXIST ID"})
            EXPECT_EQ(r.output.find(refusal), std::string::npos) << refusal << "\n" << r.output;
        if (c.cameras < 0) continue;
        const size_t at = r.output.find("fans = ");
        ASSERT_NE(at, std::string::npos) << r.output;
        const std::string fans = r.output.substr(at, r.output.find('\n', at) - at);
        EXPECT_EQ(std::count(fans.begin(), fans.end(), ';') + 1, c.cameras) << fans;
    }
}

// A number in a template or a scene that would break play where it is used (a shot that cannot be made,
// a label or an emitter whose cost grows with it, a stick that cannot be pushed, a screen under the display,
// a camera that sees nothing, a layer past the last) is refused there with a line naming the file, or taken
// where it breaks nothing: the run ends 0 or 2 within its time, the screens still answer.
TEST_F(DamagedResourcesTest, ATemplateNumberIsRefusedWhereItWouldBreakPlay) {
    constexpr const char* kStart =
        "tap UIRoot/PrivacyPanel/BtnAccept\nuntil probe level_state eu_running 30\n";
    const std::string pause = std::string(kStart) +
                              "wait 1\nkey p\nwait 0.5\nexpect probe top_screen eu_pause_ui\n"
                              "tap UIRoot/PausePanel(Clone)/SpriteBtnResume\nwait 0.5\n"
                              "expect probe top_screen eu_control_ui\n";
    std::ifstream played(std::string(CELLBLOCK_TEST_DATA) + "/app/levels/story_01.txt");
    const std::string level1((std::istreambuf_iterator<char>(played)), std::istreambuf_iterator<char>());
    struct Case {
        std::string file;
        Edit damage;
        std::string flags;
        std::string script;
        int code;
        std::string logged;                             // empty: taken as it stands
        std::map<std::string, std::string> level = {};  // files of a fixture level 1
    };
    auto depth = [](const char* v) { return NumberIn("\"depth\": 30", "30", v); };
    const std::string pauseLine = "UI/PausePanel: depth ";
    std::ifstream lockScript(std::string(CELLBLOCK_TEST_DATA) + "/app/scripts/password_lock_task.txt");
    const std::string lock((std::istreambuf_iterator<char>(lockScript)), std::istreambuf_iterator<char>());
    // Level 1 of one step whose one task is the password lock where the player is born.
    const std::map<std::string, std::string> lockLevel = {
        {"Data/QDX_LevelData/Level_group_1_1.txt", "prison>1>1.5>30>0>0>2>1>101\n"},
        {kDisplay,
         "-12,0,5,0,90,0|]B|0|1|-8,0,0,0,0,0,|-8,0,0,|-8,0,0,0,90,0,1,1,/-6,0,0,0,0,0,2,1,/|]"
         "prefixStepData,1,4,6,-12,0,5,]"},
        {kDoor, "door>prison_1>0>>_0>0\n"},
    };
    const std::vector<Case> cases = {
        {"Model/InstantBullet.json", JsonNumber("Body", "position", "1e999"), "--scene WeaponRange --seed 1",
         "wait 1\n", 2, "Model/InstantBullet.json is not readable JSON"},
        {"UI/WidgetHPText.json", JsonNumber("UILabel", "fontSize", "2147483647"), "--level 1 --seed 1",
         level1, 0, "UI/WidgetHPText: 2147483647 is outside"},
        {"UI/ControlUI.json", JsonNumber("Joystick", "radius", "0"), "--level 1 --seed 1", level1, 0,
         "UI/ControlUI: 0 is outside 0 (excluded) to "},
        {"Partical/HealthPack.json", JsonNumber("ParticleSystem", "emissionRate", "1e30"),
         "--level 1 --seed 1", level1, 0, ""},
        {"Partical/HealthPack.json", JsonNumber("ParticleSystem", "emissionRate", "2147483647"),
         "--level 1 --seed 1", level1, 0, ""},
        {"Partical/EffectGlow.json", JsonNumber("ParticleSystem", "emissionRate", "1e30"),
         "--level 1 --seed 1", level1, 0, ""},
        {"UI/PausePanel.json", depth("0"), "--level 1 --seed 1", pause, 0,
         pauseLine + "0 lies under the display's 10"},
        {"UI/PausePanel.json", depth("-1"), "--level 1 --seed 1", pause, 0,
         pauseLine + "-1 lies under the display's 10"},
        {"UI/PausePanel.json", depth("-2147483648"), "--level 1 --seed 1", pause, 0,
         pauseLine + "-2147483648 lies under the display's 10"},
        {"UI/SmallGame/ElectricalPanel.json", NumberIn("\"depth\": 28", "28", "0"), "--level 1 --seed 5",
         lock, 0, "UI/SmallGame/ElectricalPanel: depth 0 lies under the display's 10", lockLevel},
        {"Scenes/DormitoryScene.json", JsonNumber("Camera", "nearClipPlane", "1e18"), "--level 1 --seed 1",
         kStart, 0, "Scenes/DormitoryScene: nearClipPlane 1e+18 leaves nothing between the clip planes"},
        {"SceneModel/cj_Dormitory_Showing.json", NumberIn("\"layer\": 8", "8", "-2147483648"),
         "--level 1 --seed 1", kStart, 0, "SceneModel/cj_Dormitory_Showing: -2147483648 is outside 0 to 31"},
    };
    for (const Case& c : cases) {
        const std::string bytes = c.damage(ShippedBytes(c.file));
        ASSERT_NE(bytes, ShippedBytes(c.file)) << c.file;
        SCOPED_TRACE(c.file + " " + c.flags + ": " + c.logged);
        std::map<std::string, std::string> files = c.level;
        files[c.file] = bytes;
        const fs::path root = Resources(files);
        std::ofstream(dir / "script.txt", std::ios::trunc) << c.script;
        cellblock_test::WriteLevelProgress(dir / "data", 0);
        cellblock_test::GameRun r =
            cellblock_test::RunGame(c.flags + " --resources " + root.string() + " --data-dir " +
                                    (dir / "data").string() + " --script " + (dir / "script.txt").string());
        EXPECT_EQ(r.code, c.code) << r.output;
        if (!c.logged.empty()) {
            EXPECT_NE(r.output.find(c.logged), std::string::npos) << r.output;
        }
    }
}

// The success screen is made after the level has ended; the win must not hang on it.
TEST_F(DamagedResourcesTest, AWinIsSavedAsTheLevelEndsWhateverBecomesOfItsScreen) {
    const fs::path root = Resources({
        {"UI/SuccessPanel.json", ""},
        // Level 1 of one step whose one task is done where the player is born.
        {"Data/QDX_LevelData/Level_group_1_1.txt", "prison>1>1.5>30>0>0>2>1>101\n"},
        {kDisplay, "-12,0,5,0,90,0|]prefixStepData,1,1,,-12,0,5,]"},
        {"Data/QDX_LevelData/Level_door_1_1.txt", "door>prison_1>0>>_0>0\n"},
    });
    cellblock_test::GameRun r = PlayLevel1(root,
                                           "until probe level_state eu_end 30\n"
                                           "expect pref levelSuccessTimes0 1\n"
                                           "expect pref UNLOCK_LEVEL_ID 1\n"
                                           "wait 5\n");
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("UI/SuccessPanel.json is empty"), std::string::npos) << r.output;
    const nlohmann::json prefs = SavedPrefs();
    EXPECT_EQ(prefs["levelSuccessTimes0"]["i"], 1) << prefs.dump();
    EXPECT_EQ(prefs["UNLOCK_LEVEL_ID"]["i"], 1) << prefs.dump();
}

// With nothing to do in it, a step is done on its first update: a level of that one step is won.
TEST_F(DamagedResourcesTest, AStepWhoseRecordsHoldOnlyItemsIsDoneAtOnce) {
    const fs::path root = Resources({
        {"Data/QDX_LevelData/Level_group_1_1.txt", "prison>1>1.5>30>0>0>2>1>101\n"},
        {kDisplay, "-12,0,5,0,90,0|]prefixStepData,101,12,1_50,-8,0,-1,0,0,0,]"},
        {"Data/QDX_LevelData/Level_door_1_1.txt", "door>prison_1>0>>_0>0\n"},
    });
    cellblock_test::GameRun r = PlayLevel1(root,
                                           "until probe level_state eu_running 30\n"
                                           "until probe level_state eu_end 1\n"
                                           "expect pref levelSuccessTimes0 1\n");
    EXPECT_EQ(r.code, 0) << r.output;
}

// Tapped on its card, a level that cannot be played stays out with its line, as one without level
// files does, and the game goes on (LevelSelectTest sees the card's lock); asked for with --level it
// stops the game naming the file.
TEST_F(DamagedResourcesTest, ALevelThatCannotBePlayedStaysLockedOnItsCardAndRefusesALaunch) {
    constexpr const char* kGroup2 = "Data/QDX_LevelData/Level_group_1_2.txt";
    constexpr const char* kDisplay2 = "Data/QDX_LevelData/Level_display_1_2_1.txt";
    constexpr const char* kCard =
        "UIRoot/SelectLevelUIPanel(Clone)/ContainerDown/PanelLevelItem/Pages/ChapterContainer0/LevelItem1";
    struct Case {
        const char* file;
        Edit damage;  // none: the file is taken away
        const char* why;
    };
    const Case cases[] = {
        {kGroup2, Emptied, "holds no record this game can read"},
        {kGroup2, CutTo(33), "names a scene that does not exist: pas"},
        {kDisplay2, WithoutRecords("prefixStepData,"), "gives its step no step record"},
        // The step's way out by a door its scene does not have: its last task could never be done.
        {kDisplay2, Replaced("prefixStepData,3,13,2,", "prefixStepData,3,13,110,"),
         "step record 3,13,110,12.2,0,0,: door 110 is no door of Scenes/"},
        {kDisplay2, nullptr, "is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.why);
        // Level 1 won, so level 2's card is open.
        std::ofstream(dir / "data" / "prefs.json", std::ios::trunc) << R"({"UNLOCK_LEVEL_ID": {"i": 1}})";
        const fs::path root =
            Resources({{c.file, c.damage ? c.damage(ShippedBytes(c.file)) : std::string()}});
        if (!c.damage) fs::remove(root / c.file);
        const std::string line = "story level 2 cannot be played: " + std::string(c.file) + " " + c.why;
        const std::string tapCard = std::string("tap ") + kCard + "\n";
        std::ofstream(dir / "script.txt", std::ios::trunc)
            << "tap UIRoot/PrivacyPanel/BtnAccept\n"
               "wait 3.2\n"
               "until probe top_screen eu_first_ui 5\n"
               "tap UIRoot/FirstUIPanel(Clone)/ContainerRight/TextureStoryMode\n"
               "wait 1\n"
            << tapCard << "wait 1\n"
            << tapCard
            << "wait 1\n"
               "expect scene UIScene\n"
               "expect probe top_screen eu_select_level_ui\n"
               "expect log "
            << line << "\n";
        const std::string where = " --resources " + root.string() + " --data-dir " + (dir / "data").string();
        cellblock_test::GameRun r =
            cellblock_test::RunGame("--seed 1" + where + " --script " + (dir / "script.txt").string());
        EXPECT_EQ(r.code, 0) << r.output;
        r = cellblock_test::RunGame("--level 2" + where);
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_NE(r.output.find("cellblock: " + line), std::string::npos) << r.output;
    }
}

// --- Ids and kinds that name nothing, and the sums past an int (the tables, screens and scenes) ---

// A record that names what is not there, or a number that would break where it is used: one line names
// the file and the record, and the level or the screen plays on as the line says.
TEST_F(DamagedResourcesTest, ARecordNamingNothingIsToldAndTheLevelOrScreenPlaysOn) {
    constexpr const char* kPlayer = "Data/QDX_TableData/PlayerDataTable.txt";
    constexpr const char* kEnemies = "Data/QDX_TableData/EnemyDataTable.txt";
    constexpr const char* kSetting = "UI/SettingPanel.json";
    constexpr const char* kMenus = "--seed 1";
    constexpr const char* kGroup = "Data/QDX_LevelData/Level_group_1_1.txt";
    constexpr const char* kStarted =
        "tap UIRoot/PrivacyPanel/BtnAccept\nuntil probe level_state eu_running 30\nwait 1\n";
    // The settings dialog opened from the main menu, the credits from it, each closed by a tap.
    const std::string settings =
        "tap UIRoot/PrivacyPanel/BtnAccept\nwait 3.2\nuntil probe top_screen eu_first_ui 10\n"
        "tap UIRoot/FirstUIPanel(Clone)/ContainerTop/ContainerSetting\nwait 1\n"
        "expect probe top_screen eu_setting_ui\n"
        "tap UIRoot/SettingPanel(Clone)/SpriteCredits\nwait 1\n"
        "expect probe top_screen eu_credits_ui\n"
        "tap UIRoot/CreditsPanel(Clone)/SpriteClose\nwait 1\n"
        "expect probe top_screen eu_setting_ui\n"
        "tap UIRoot/SettingPanel(Clone)/SpriteClose\nwait 1\n"
        "expect probe top_screen eu_first_ui\n";
    auto settingDepth = [](const char* v) { return NumberIn("\"depth\": 40", "40", v); };
    auto headOffset = [](const char* v) {
        return NumberIn("\"headOffset\": [\n      0,\n      1.8", "1.8", v);
    };
    auto slope = [](const char* v) { return NumberIn("\"agentSlope\": 40", "40", v); };
    auto stick = [](const char* v) { return JsonNumber("Joystick", "radius", v); };
    struct Case {
        const char* file;
        Edit damage;
        int level;           // 0: the menus
        std::string script;  // empty: the level's play-through
        std::string logged;
    };
    const std::vector<Case> cases = {
        // The row of the saved player level renumbered: he plays with the nearest row, not with no health.
        {kPlayer, NumberIn("1>100>3>0>0>0>500>", "1>100", "99>100"), 1,
         "tap UIRoot/PrivacyPanel/BtnAccept\nuntil probe level_state eu_running 30\nexpect probe player_hp "
         "600\n",
         "NOT FIND player id 1 in Data/QDX_TableData/PlayerDataTable.txt; the player plays with the row of "
         "level 2"},
        // The settings dialog under the main menu it opens over, or a depth refused and read as 0: raised
        // over it, it takes its taps; above the credits it opens, the credits are raised over it.
        {kSetting, settingDepth("-1"), 0, settings, "UI/SettingPanel: depth -1 lies under FirstUIPanel's 10"},
        {kSetting, settingDepth("0"), 0, settings, "UI/SettingPanel: depth 0 lies under FirstUIPanel's 10"},
        {kSetting, settingDepth("-2147483648"), 0, settings,
         "UI/SettingPanel: depth -2147483648 lies under FirstUIPanel's 10"},
        {kSetting, settingDepth("1e30"), 0, settings,
         "UI/SettingPanel: depth 0 lies under FirstUIPanel's 10"},
        {kSetting, settingDepth("110"), 0, settings,
         "UI/CreditsPanel: depth 45 lies under SettingPanel's 110"},
        // Level 5's hallway camera looking from far off: kept at the player's head, the guard is fought.
        {"Scenes/cj_zouLang02.json", headOffset("1e30"), 5, "",
         "Scenes/cj_zouLang02: 1e+30 is outside -8 to 8 (Main Camera.ThirdPersonFollow.headOffset)"},
        {"Scenes/cj_zouLang02.json", headOffset("2147483647"), 5, "",
         "Scenes/cj_zouLang02: 2147483647 is outside -8 to 8"},
        {"Scenes/cj_zouLang02.json", headOffset("1000001"), 5, "",
         "Scenes/cj_zouLang02: 1000001 is outside -8 to 8"},
        // Level 4's hallway with an agent slope that walks no floor: kept at the default, it is walked.
        {"Scenes/cj_zouLang03.json", slope("0"), 4, "",
         "Scenes/cj_zouLang03: 0 is outside 0.02 to 90 (NavMeshSettings.NavMeshSettings.agentSlope)"},
        {"Scenes/cj_zouLang03.json", slope("1e-30"), 4, "",
         "Scenes/cj_zouLang03: 1e-30 is outside 0.02 to 90"},
        // Level 1's prisoners armed with weapons whose rows would lie past an int: they fight without them.
        {kEnemies, NumberIn("401>1>Prisoner>0>0>", ">0>0>", ">2147483647>0>"), 1, "",
         "invalid equip ID 21474836470 in Data/QDX_TableData/EquipDataTable.txt, named by enemy 401 of "
         "Data/QDX_TableData/EnemyDataTable.txt"},
        {kEnemies, NumberIn("401>1>Prisoner>0>0>", ">0>0>", ">0>2147483647>"), 1, "",
         "invalid equip ID 21474836470 in Data/QDX_TableData/EquipDataTable.txt, named by enemy 401"},
        // A stick too big for the 280 x 240 area it moves in: kept at half the smaller side.
        {"UI/ControlUI.json", stick("121"), 1, "",
         "UI/ControlUI: stick radius 121 is more than half the 280 x 240 area it moves in; kept at 120"},
        {"UI/ControlUI.json", stick("1001"), 1, "", "UI/ControlUI: stick radius 1001 is more than half"},
        {"UI/ControlUI.json", stick("1000000"), 1, "",
         "UI/ControlUI: stick radius 1000000 is more than half"},
        // A prisoner's drop no pick-up is made for: told as the table is read, and level 1 is won.
        {kEnemies, NumberIn("401>1>Prisoner>0>0>11>4>1:4,", "1:4,", "7:4,"), 1, "",
         "Data/QDX_TableData/EnemyDataTable.txt line 151 field 7: drop item 7 is none the game drops"},
        // A sign-in day's and a raffle prize's reward naming neither a currency nor an item.
        {"Data/QDX_TableData/SignInTable.txt", NumberIn("3>2>3>100>", "3>100", "999>100"), 1, kStarted,
         "Data/QDX_TableData/SignInTable.txt: day 3 rewards 999, which is no currency and no item of "
         "Data/QDX_TableData/EquipInfoTable.txt"},
        {"Data/QDX_TableData/RaffleTable.txt", NumberIn("1>1>A>1>30>35>1>500", "35>1>", "35>999>"), 1,
         kStarted, "Data/QDX_TableData/RaffleTable.txt: prize 1 rewards 999, which is no currency"},
        // A group so fast that a frame's step would carry its guards out of the world.
        {kGroup, NumberIn("prison>1>1.5>", "1.5", "1000001"), 1, kStarted,
         "bad group line, skipped: prison>1>1000001>30>0>0>0>1>401 (\"1000001\" is outside 0 to 100000)"},
    };
    for (const Case& c : cases) {
        const std::string bytes = c.damage(ShippedBytes(c.file));
        ASSERT_NE(bytes, ShippedBytes(c.file)) << c.file;
        SCOPED_TRACE(std::string(c.file) + " in level " + std::to_string(c.level) + ": " + c.logged);
        cellblock_test::WriteLevelProgress(dir / "data", std::max(c.level - 1, 0));
        const fs::path root = Resources({{c.file, bytes}});
        fs::path script = dir / "script.txt";
        if (!c.script.empty()) {
            std::ofstream(script, std::ios::trunc) << c.script;
        } else {
            char name[16];
            std::snprintf(name, sizeof name, "story_%02d.txt", c.level);
            script = fs::path(CELLBLOCK_TEST_DATA) / "app" / "levels" / name;
        }
        const std::string level = c.level > 0 ? "--level " + std::to_string(c.level) + " --seed 1" : kMenus;
        cellblock_test::GameRun r =
            cellblock_test::RunGame(level + " --resources " + root.string() + " --data-dir " +
                                    (dir / "data").string() + " --script " + script.string());
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find(c.logged), std::string::npos) << r.output;
    }
}

// A group far faster than any shipped overshoots its point each frame and stays near it: taken as
// written, level 12's wandering pairs at 100,000 m/s are still fought and the level is won.
TEST_F(DamagedResourcesTest, AFastGroupIsTakenAsWrittenAndItsLevelIsWon) {
    constexpr const char* kGroup12 = "Data/QDX_LevelData/Level_group_1_12.txt";
    std::istringstream lines(ShippedBytes(kGroup12));
    std::string fast;
    for (std::string line; std::getline(lines, line);) {
        const size_t pace = line.find('>', line.find('>') + 1);
        fast += line.substr(0, pace + 1) + "100000" + line.substr(line.find('>', pace + 1)) + "\n";
    }
    const fs::path root = Resources({{kGroup12, fast}});
    cellblock_test::WriteLevelProgress(dir / "data", 11);
    const std::string script = std::string(CELLBLOCK_TEST_DATA) + "/app/levels/story_12.txt";
    cellblock_test::GameRun r =
        cellblock_test::RunGame("--level 12 --seed 1 --resources " + root.string() + " --data-dir " +
                                (dir / "data").string() + " --script " + script);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output.find("bad group line"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("left out of the world"), std::string::npos) << r.output;
}

}  // namespace
