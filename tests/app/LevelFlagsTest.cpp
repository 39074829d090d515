// `--level` and `--survival` start a level from the start-up road; the level probes and the script's
// waiting, comparing and printing commands read it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameRun.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

using Result = cellblock_test::GameRun;

class LevelFlagsTest : public ::testing::Test {
  protected:
    Result Run(const std::string& flags, const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        return cellblock_test::RunGame(flags + " --data-dir " + (dir / "data").string() + " --script " +
                                       (dir / "script.txt").string());
    }
    // The shipped resources with story level 1 made of one step: its group file (which names the
    // scene) and display file as given.
    fs::path FixtureLevel(const std::string& groups, const std::string& display) {
        const fs::path root = dir / "resources";
        fs::create_directories(root / "Data" / "QDX_LevelData");
        const fs::path shipped = CELLBLOCK_RESOURCES;
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Data")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        fs::create_directory_symlink(shipped / "Data" / "QDX_TableData", root / "Data" / "QDX_TableData");
        std::ofstream(root / "Data" / "QDX_LevelData" / "Level_group_1_1.txt") << groups;
        std::ofstream(root / "Data" / "QDX_LevelData" / "Level_display_1_1_1.txt") << display;
        return root;
    }
    const cellblock_test::ScratchFolder scratch{"cellblock_level"};
    const fs::path& dir = scratch.path();
};

// Consent first, as on a fresh install; the level follows once the menu is up.
constexpr const char* kConsent = "tap UIRoot/PrivacyPanel/BtnAccept\n";

TEST_F(LevelFlagsTest, AStoryLevelStartsRunningFromAFreshDataFolder) {
    Result r = Run("--level 1", std::string(kConsent) +
                                    "expect probe level_state none\n"
                                    "until probe level_state eu_running 30\n"
                                    "expect scene DormitoryScene\n"
                                    "expect probe level_mode eu_normal_level\n"
                                    "expect probe level_step 0\n"
                                    "expect probe level_clock >100\n"
                                    "expect probe level_clock <1000\n"
                                    "expect probe level_tasks_left >0\n"
                                    "expect probe evil 0\n"
                                    "print level_tasks_left\n");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("level_tasks_left = "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("entering story level 1"), std::string::npos) << r.output;
}

// The run's clock counts the game seconds it has run, and stands while the game is paused.
TEST_F(LevelFlagsTest, ASurvivalRunStartsInOneOfItsScenes) {
    Result r = Run("--survival --seed 7", std::string(kConsent) +
                                              "until probe level_state eu_running 30\n"
                                              "until probe loading hidden 2\n"
                                              "expect probe level_mode eu_survive_level\n"
                                              "expect probe level_tasks_left 0\n"
                                              "expect probe evil <1\n"
                                              "expect probe level_time 0\n"
                                              "wait 2.5\n"
                                              "expect probe level_time 2\n"
                                              "tap UIRoot/ControlUI(Clone)/BtnPause\n"
                                              "until probe level_state eu_pause 2\n"
                                              "wait 3\n"
                                              "expect probe level_time 2\n"
                                              "tap UIRoot/PausePanel(Clone)/SpriteBtnResume\n"
                                              "until probe level_state eu_running 2\n"
                                              "wait 1\n"
                                              "expect probe level_time 3\n"
                                              "until probe level_time >4 3\n"
                                              "expect probe level_time 5\n"
                                              "print level_step\n");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("level_step = "), std::string::npos) << r.output;
}

TEST_F(LevelFlagsTest, ALevelWithoutFilesIsAClearErrorBeforeRunning) {
    Result r = Run("--level 99", "wait 1\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("story level 99 has no level files"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Level_group_1_99"), std::string::npos) << r.output;
}

// A level file that is there but holds nothing the game can read would start a level that cannot be
// won; a file cut short part way still plays from the lines it has.
TEST_F(LevelFlagsTest, ALevelFileThatHoldsNothingIsAnErrorNamingTheFile) {
    const std::string group = "prison>1>1.5>30>0>0>2>1>101\n";
    const std::string display = "4,0,-3,0,90,0|]]prefixStepData,1,1,,4,0,-7,]";
    struct Case {
        std::string groups, display;
        const char* file;
    };
    const Case cases[] = {
        {"", display, "Level_group_1_1.txt"},
        {"prison>x\nprison>1>2\n", display, "Level_group_1_1.txt"},
        {group, "", "Level_display_1_1_1.txt"},
        {group, "a,b|]junk]", "Level_display_1_1_1.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groups + " / " + c.display);
        const fs::path root = FixtureLevel(c.groups, c.display);
        Result r = Run("--level 1 --resources " + root.string(), "wait 1\n");
        EXPECT_EQ(r.code, 2) << r.output;
        EXPECT_NE(r.output.find(std::string("story level 1 cannot be played: Data/QDX_LevelData/") + c.file +
                                " holds no record"),
                  std::string::npos)
            << r.output;
        fs::remove_all(root);
    }
    const fs::path root = FixtureLevel(group + "prison>2>1.5>3", display);
    Result r = Run("--level 1 --resources " + root.string(),
                   std::string(kConsent) + "until probe level_state eu_running 30\n");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("bad group line, skipped: prison>2>1.5>3"), std::string::npos) << r.output;
}

TEST_F(LevelFlagsTest, FailedWaitsAndComparisonsNameTheLineAndTheValueFound) {
    struct Case {
        const char* script;
        const char* found;
    };
    const Case cases[] = {
        {"until probe level_state eu_end 1\n", "found: probe level_state = none"},
        {"until probe no_such_probe 1 0.5\n", "found: no probe no_such_probe"},
        {"expect probe evil >0\n", "found: probe evil = 0"},
        {"until probe evil >0 0.5\n", "expected: probe evil >0 in time\n  found: probe evil = 0"},
        {"expect probe level_mode <3\n", "found: probe level_mode = eu_survive_level"},
        {"goto 3 4 0.5\n", "found: no object Player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Result r = Run("--scene Demo", c.script);
        EXPECT_EQ(r.code, 1) << r.output;
        EXPECT_NE(r.output.find("script.txt:1: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.found), std::string::npos) << r.output;
    }
}

// A one-step fixture level in the dormitory: two places to reach, walked to by the stick, after a
// walk to an object of the scene (the radar stands at the origin).
TEST_F(LevelFlagsTest, AScriptWalksAFixtureLevelToItsWin) {
    const fs::path root =
        FixtureLevel("prison>1>1.5>30>0>0>2>1>101\n",
                     "4,0,-3,0,90,0|]]prefixStepData,1,1,,4,0,-7,]prefixStepData,2,1,,0,0,-5,]");
    Result r = Run("--level 1 --resources " + root.string(), std::string(kConsent) +
                                                                 "until probe level_state eu_running 30\n"
                                                                 "expect probe level_tasks_left 2\n"
                                                                 "goto Radar 20\n"
                                                                 "expect probe level_tasks_left 2\n"
                                                                 "goto 4 -7 20\n"
                                                                 "expect probe level_tasks_left 1\n"
                                                                 "goto 0 -5 20\n"
                                                                 "until probe level_state eu_end 5\n"
                                                                 "expect probe level_tasks_left 0\n");
    EXPECT_EQ(r.code, 0) << r.output;
}

// A walk to a task's marker, which has no body, takes the player within less than a metre of it, as a
// cabinet's task needs; here the marker is the level's last task, whose end lets go of the stick.
TEST_F(LevelFlagsTest, AScriptWalksOntoATasksMarker) {
    const fs::path root =
        FixtureLevel("prison>1>1.5>30>0>0>2>1>101\n", "4,0,-3,0,90,0|]]prefixStepData,1,1,,-4,0,-7,]");
    Result r = Run("--level 1 --resources " + root.string(), std::string(kConsent) +
                                                                 "until probe level_state eu_running 30\n"
                                                                 "goto PosFlag(Clone) 20\n"
                                                                 "expect probe level_state eu_end\n"
                                                                 "print player_pos\n");
    ASSERT_EQ(r.code, 0) << r.output;
    float x = 0, z = 0;
    const size_t at = r.output.find("player_pos = ");
    ASSERT_NE(at, std::string::npos) << r.output;
    ASSERT_EQ(std::sscanf(r.output.c_str() + at, "player_pos = %f,%f", &x, &z), 2) << r.output;
    EXPECT_LT(std::hypot(x + 4, z + 7), 1.0f) << r.output;
}

// A guard who never attacks patrols the walk away from the player: a walk to him follows him and
// ends at his side, though his body keeps the player's from his very spot, and again once he has
// walked on.
TEST_F(LevelFlagsTest, AScriptWalksUpToAPatrollingGuard) {
    const fs::path root = FixtureLevel("prison>1>1.5>0>0>0>0>1>101\n",
                                       "-12,0,0,0,90,0|]A|0|1|-8,0,0,0,0,0,|-8,0,0,12,0,0,|-8,0,0,0,0,0,0,1,/"
                                       "|]prefixStepData,1,1,,12,0,-5,]");
    Result r =
        Run("--level 1 --resources " + root.string(), std::string(kConsent) +
                                                          "until probe level_state eu_running 30\n"
                                                          "expect probe npc.A_1_0.state eu_patrol_bygroup\n"
                                                          "goto A_1_0 15\n"
                                                          "expect probe npc.A_1_0.state eu_patrol_bygroup\n"
                                                          "print player_pos\n"
                                                          "wait 1\n"
                                                          "goto A_1_0 3\n"
                                                          "print player_pos\n");
    EXPECT_EQ(r.code, 0) << r.output;
}

// A guard who never attacks stands on the spot walked to: the walk ends at his side, where it would
// push against him for ever; from there a free spot is walked to as before.
TEST_F(LevelFlagsTest, AScriptWalksToASpotSomeoneStandsOn) {
    const fs::path root = FixtureLevel(
        "prison>1>1.5>30>0>0>0>1>401\n",
        "-12,0,0,0,90,0|]B|0|1|0,0,0,0,0,0,|0,0,0,|0,0,0,0,270,0,1,1,/|]prefixStepData,1,1,,12,0,-5,]");
    Result r =
        Run("--level 1 --resources " + root.string(), std::string(kConsent) +
                                                          "until probe level_state eu_running 30\n"
                                                          "goto 0 0 15\n"
                                                          "expect probe npc.B_1_0.state eu_stand_idle\n"
                                                          "goto -1 -1.2 5\n");
    EXPECT_EQ(r.code, 0) << r.output;
}

}  // namespace
