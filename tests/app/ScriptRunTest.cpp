#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

using cellblock_test::GameRun;
using cellblock_test::RunGame;

class ScriptRunTest : public ::testing::Test {
  protected:
    GameRun RunScript(const std::string& text, const std::string& extra = "") {
        std::ofstream(dir / "script.txt") << text;
        return RunGame("--scene Demo --script " + (dir / "script.txt").string() + " --data-dir " +
                       (dir / "data").string() + " " + extra);
    }
    // A script of tests/app/scripts, the data folder holding `prefs` first when they are given.
    GameRun RunShipped(const std::string& name, const std::string& flags = "", const char* prefs = nullptr) {
        fs::create_directories(dir / "data");
        if (prefs) std::ofstream(dir / "data" / "prefs.json") << prefs;
        const std::string script = std::string(CELLBLOCK_TEST_DATA) + "/app/scripts/" + name;
        return RunGame(flags + " --script " + script + " --data-dir " + (dir / "data").string());
    }
    // Every lesson behind the player, so none holds the level.
    static constexpr const char* kLessonsSeen =
        R"({"mainGuide": {"i": 21}, "shiftAttackTypeGuide": {"i": 1}})";

    const cellblock_test::ScratchFolder scratch{"cellblock_run"};
    const fs::path& dir = scratch.path();
};

TEST_F(ScriptRunTest, PassingScriptExitsZeroAndSavesTheStore) {
    GameRun r = RunScript(
        "# demo scene\n"
        "expect scene Demo\n"
        "tap UIRoot/DemoPanel/BtnStart\n"
        "wait 0.2\n"
        "expect text LblClicks Clicks: 1\n"
        "expect log demo button clicked\n"
        "expect probe demo_clicks 1\n");
    EXPECT_EQ(r.code, 0) << r.output;
    std::ifstream prefs(dir / "data" / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(prefs)), {});
    EXPECT_NE(text.find("DemoClicks"), std::string::npos);

    // A second run sees the saved value.
    r = RunScript("expect pref DemoClicks 1\n");
    EXPECT_EQ(r.code, 0) << r.output;
}

TEST_F(ScriptRunTest, PreferenceBoundsCompareTheSavedNumber) {
    GameRun r = RunScript(
        "tap UIRoot/DemoPanel/BtnStart\nwait 0.2\nexpect pref DemoClicks >0\nexpect pref DemoClicks <2\n");
    EXPECT_EQ(r.code, 0) << r.output;
    r = RunScript("expect pref DemoClicks >1\n");
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("found: DemoClicks = 1"), std::string::npos) << r.output;
    r = RunScript("expect pref DemoClicks <1\n");
    EXPECT_EQ(r.code, 1) << r.output;
}

TEST_F(ScriptRunTest, FailedCheckPrintsTheLineAndExitsOne) {
    GameRun r = RunScript("frames 2\nexpect scene Elsewhere\nexpect scene Demo\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("script.txt:2: expect scene Elsewhere"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("found: scene Demo"), std::string::npos) << r.output;
}

TEST_F(ScriptRunTest, BadLinesExitTwoBeforeRunning) {
    for (const char* bad : {"jump 3\n", "wait soon\n", "expect colour red\n", "key nosuchkey\n", "drag A 1\n",
                            "fight soon\n", "fight 3 far\n", "fight 3 4 5\n"}) {
        GameRun r = RunScript(bad);
        EXPECT_EQ(r.code, 2) << bad << r.output;
    }
}

TEST_F(ScriptRunTest, StartUpErrorsExitTwo) {
    EXPECT_EQ(RunGame("--resources " + (dir / "none").string()).code, 2);
    // A folder that is there but holds none of the game's resources.
    std::filesystem::create_directories(dir / "empty");
    GameRun empty = RunGame("--max-seconds 0.1 --resources " + (dir / "empty").string() + " --data-dir " +
                            (dir / "data").string());
    EXPECT_EQ(empty.code, 2) << empty.output;
    EXPECT_NE(empty.output.find("has none of the game's resources"), std::string::npos) << empty.output;
    std::ofstream(dir / "file") << "x";
    EXPECT_EQ(RunGame("--max-seconds 0.1 --data-dir " + (dir / "file" / "sub").string()).code, 2);
    EXPECT_EQ(RunGame("--frame-time -1").code, 2);
    EXPECT_EQ(RunGame("--help").code, 0);
}

TEST_F(ScriptRunTest, TraceShowsSceneLoadsAndPreferenceWrites) {
    GameRun r = RunScript("tap BtnStart\nquit\nexpect scene Never\n", "--trace");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("scene: Demo"), std::string::npos);
    EXPECT_NE(r.output.find("pref: DemoClicks = 1"), std::string::npos);
}

}  // namespace

namespace {

// The game as a player first meets it: consent, accept, the menu scene and its first screen.
TEST_F(ScriptRunTest, FirstLaunchAcceptsConsentAndReachesTheMainMenu) {
    GameRun r = RunShipped("first_launch.txt");
    ASSERT_EQ(r.code, 0) << r.output;
    std::ifstream prefs(dir / "data" / "prefs.json");
    auto doc = nlohmann::json::parse(prefs, nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(doc["Privacy"]["i"], 1) << "the consent is saved at exit";

    // The second launch skips the panel.
    std::ofstream(dir / "again.txt")
        << "frames 1\nexpect inactive UIRoot/PrivacyPanel\nwait 3.2\nexpect scene UIScene\n";
    r = RunGame("--script " + (dir / "again.txt").string() + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.code, 0) << r.output;
}

// Story mode from the first start: the main menu, level selection and level 1's first scene.
TEST_F(ScriptRunTest, AFreshStartReachesTheFirstLevelsScene) {
    GameRun r = RunShipped("enter_first_level.txt");
    EXPECT_EQ(r.code, 0) << r.output;
}

// The equipment screen from a saved purse: buy a pistol and its bullets, equip them, and the first
// level hands the player both.
TEST_F(ScriptRunTest, ThePistolBoughtAndEquippedOnTheEquipmentScreenReachesTheLevel) {
    GameRun r = RunShipped("equip_pistol.txt", "", R"({"dollar": {"i": 5000}})");
    EXPECT_EQ(r.code, 0) << r.output;
}

// The player in level 1 under the stick and the display's buttons: walk, roll, swing and squat.
TEST_F(ScriptRunTest, ThePlayerWalksRollsAndSwingsInTheFirstLevel) {
    GameRun r = RunShipped("player_moves.txt", "--level 1", kLessonsSeen);
    EXPECT_EQ(r.code, 0) << r.output;
}

// `fight` walks up to the hostile prisoners and swings until they are down, and leaves a bystander.
TEST_F(ScriptRunTest, FightDownsTheFoesNearAndSparesTheBystander) {
    GameRun r = RunShipped("fight_prisoners.txt", "--seed 1 --level 1", kLessonsSeen);
    EXPECT_EQ(r.code, 0) << r.output;
}

// A level played through its display: the buttons by path drive the player and the pause screen.
TEST_F(ScriptRunTest, TheSneakLessonEndsInAGuardKilledFromBehind) {
    GameRun r = RunShipped("sneak_lesson.txt", "--seed 1 --level 3",
                           R"({"mainGuide": {"i": 13}, "playerLevel": {"i": 3}, "dollar": {"i": 3000},
                               "UNLOCK_LEVEL_ID": {"i": 2}, "needleUnlockGame": {"i": 1},
                               "shiftAttackTypeGuide": {"i": 1}})");
    EXPECT_EQ(r.code, 0) << r.output;
}

// A thumb on the stick as the pause comes, lifted during the pause: the resumed player stands.
TEST_F(ScriptRunTest, AThumbLiftedDuringThePauseLeavesThePlayerStandingAfterIt) {
    GameRun r = RunShipped("stick_pause_release.txt", "--level 1", kLessonsSeen);
    EXPECT_EQ(r.code, 0) << r.output;
}

TEST_F(ScriptRunTest, TheDisplaysButtonsDriveTheLevel) {
    GameRun r = RunShipped("hud_buttons.txt", "", kLessonsSeen);
    EXPECT_EQ(r.code, 0) << r.output;
}

// The dead end a new player met: Revive with no gold bars opens the shop, whose own back button gives
// the offer back with its countdown running.
TEST_F(ScriptRunTest, TheShopOpenedByReviveClosesBackToTheRunningOffer) {
    GameRun r = RunShipped("revive_shop_back.txt", "--level 25",
                           R"({"Privacy": {"i": 1}, "mainGuide": {"i": 21}, "shiftAttackTypeGuide": {"i": 1},
                               "goldBar": {"i": 0}})");
    EXPECT_EQ(r.code, 0) << r.output;
}

// Headless, the simulated video loads on the frame clock: the main menu's video button answers a new
// player at once, on any machine.
TEST_F(ScriptRunTest, TheMenusVideoButtonAnswersAsSoonAsTheMenuShows) {
    GameRun r = RunShipped("video_bonus.txt");
    EXPECT_EQ(r.code, 0) << r.output;
}

// A walking patrol in the yard: one guard sees the player, the alarm sends the other, both close in.
TEST_F(ScriptRunTest, APatrolThatSeesThePlayerAlarmsAndPursues) {
    GameRun r = RunShipped("patrol_alarm.txt", "--seed 1 --survival");
    EXPECT_EQ(r.code, 0) << r.output;
}

// Level 4's surveillance cameras: the lesson holds the view until a tap; a fan on the floor leaves a
// player behind its sweep alone and catches one who walks into it, and the police come.
TEST_F(ScriptRunTest, ACameraFanOnTheFloorCatchesThePlayerWhoWalksIntoIt) {
    GameRun r =
        RunShipped("camera_fan.txt", "--seed 1 --level 4",
                   R"({"tutorialCompleteFlag": {"i": 1}, "mainGuide": {"i": 21}, "playerLevel": {"i": 4},
                               "dollar": {"i": 4000}, "UNLOCK_LEVEL_ID": {"i": 3}, "needleUnlockGame": {"i": 1},
                               "shiftAttackTypeGuide": {"i": 1}})");
    EXPECT_EQ(r.code, 0) << r.output;
}

}  // namespace

namespace {

// Arguments that used to hang the headless run or pass unnoticed are refused before it starts.
TEST_F(ScriptRunTest, BadArgumentsExitTwo) {
    fs::create_directories(dir / "folder");
    const std::string data = " --data-dir " + (dir / "data").string();
    for (const std::string& args :
         std::vector<std::string>{"--frame-time nan --max-seconds 1", "--frame-time 1e-40 --max-seconds 1",
                                  "--max-seconds nan", "--script " + (dir / "folder").string(), "--scene ''",
                                  "--max-seconds 0.1 --screenshot " + (dir / "shot.png").string()}) {
        GameRun r = RunGame(args + data);
        EXPECT_EQ(r.code, 2) << args << "\n" << r.output;
        EXPECT_FALSE(fs::exists(dir / "shot.png"));
    }
    EXPECT_NE(RunGame("--screenshot x.png" + data).output.find("--screenshot needs the window"),
              std::string::npos);
    EXPECT_NE(RunGame("--script " + (dir / "folder").string() + data).output.find("is a folder"),
              std::string::npos);
}

TEST_F(ScriptRunTest, ProgressThatCannotBeSavedIsSaidOnStandardError) {
    // A folder where the preference file should be cannot be read: the run goes on, unsaved.
    fs::create_directories(dir / "data" / "prefs.json");
    GameRun r = RunScript("tap BtnStart\nwait 0.1\n");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("cellblock: progress will not be saved this run"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::is_directory(dir / "data" / "prefs.json"));

    r = RunGame("--scene Demo --max-seconds 0.1 --data-dir /proc/self");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(
        r.output.find(
            "cellblock: progress will not be saved this run: the data folder /proc/self cannot be written"),
        std::string::npos)
        << r.output;
}

}  // namespace
