// Fixture levels played from the command line: a level won and its next button into the next level; a
// password lock opened from a task and won with taps; a guard's group killed by a sneak kill.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameRun.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// The shipped resources with story level 1 replaced by a fixture: one scene, no doors, one task at
// the born point given by the test.
class LevelEndScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path shipped = CELLBLOCK_RESOURCES;
        const fs::path levels = dir / "res" / "Data" / "QDX_LevelData";
        fs::create_directories(levels);
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Data")
                fs::create_directory_symlink(entry.path(), dir / "res" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "Data"))
            if (entry.path().filename() != "QDX_LevelData" && entry.path().filename() != "QDX_TableData")
                fs::create_directory_symlink(entry.path(), dir / "res" / "Data" / entry.path().filename());
        fs::create_directories(dir / "res" / "Data" / "QDX_TableData");
        for (const auto& entry : fs::directory_iterator(shipped / "Data" / "QDX_TableData"))
            if (entry.path().filename() != "LevelInfoTable.txt")
                fs::create_symlink(entry.path(),
                                   dir / "res" / "Data" / "QDX_TableData" / entry.path().filename());
        SetTimeLimit(0);
        for (const auto& entry : fs::directory_iterator(shipped / "Data" / "QDX_LevelData")) {
            const std::string name = entry.path().filename().string();
            if (name.find("_1_1.") == std::string::npos && name.find("_1_1_") == std::string::npos)
                fs::create_symlink(entry.path(), levels / name);
        }
        std::ofstream(levels / "Level_group_1_1.txt") << "prison>1>1.5>30>0>0>2>1>101\n";
        NewPlayer();
    }

    // A player who has seen every lesson, so no guide holds the screens, with gold bars for a revive.
    void NewPlayer() {
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "prefs.json")
            << R"({"mainGuide": {"i": 21}, "successUIGuide": {"i": 6}, "failedUIGuide": {"i": 1},
                   "shiftAttackTypeGuide": {"i": 1}, "goldBar": {"i": 100}})";
    }

    // Level 1's time limit in seconds; 0 keeps the shipped one.
    void SetTimeLimit(int seconds) {
        const fs::path shipped =
            fs::path(CELLBLOCK_RESOURCES) / "Data" / "QDX_TableData" / "LevelInfoTable.txt";
        std::ifstream in(shipped, std::ios::binary);
        std::ofstream out(dir / "res" / "Data" / "QDX_TableData" / "LevelInfoTable.txt", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (seconds > 0 && line.rfind("1>", 0) == 0)
                line = "1>" + std::to_string(seconds) + line.substr(line.find('>', 2));
            out << line << "\n";
        }
    }
    // Runs a script of tests/app/scripts on level 1 with the one task `act,content` at the born point.
    int Play(const std::string& task, const std::string& scriptName, const std::string& flags,
             std::string* output) {
        std::ofstream(dir / "res" / "Data" / "QDX_LevelData" / "Level_display_1_1_1.txt")
            << born
            << ",0,90,0|]B|0|1|-8,0,0,0,0,0,|-8,0,0,|-8,0,0,0,90,0,1,1,/-6,0,0,0,0,0,2,1,/|]"
               "prefixStepData,1,"
            << task << "," << (taskAt.empty() ? born : taskAt) << ",]";
        const std::string script = std::string(CELLBLOCK_TEST_DATA) + "/app/scripts/" + scriptName;
        cellblock_test::GameRun run =
            cellblock_test::RunGame("--level 1 " + flags + " --resources " + (dir / "res").string() +
                                    " --data-dir " + (dir / "data").string() + " --script " + script);
        output->append(run.output);
        return run.code;
    }
    const cellblock_test::ScratchFolder scratch{"cellblock_level_end"};
    const fs::path& dir = scratch.path();
    // In the player's cell; the guard of the fixture stands in the walk outside, facing east.
    std::string born = "-12,0,5";
    std::string taskAt;  // the task's place when not the born point
};

TEST_F(LevelEndScriptTest, AWonLevelsNextButtonEntersTheNextLevel) {
    std::string output;
    EXPECT_EQ(Play("1,", "win_and_next.txt", "", &output), 0) << output;
}

TEST_F(LevelEndScriptTest, APasswordLockOpenedFromATaskIsWonWithTaps) {
    std::string output;
    EXPECT_EQ(Play("4,6", "password_lock_task.txt", "--seed 5", &output), 0) << output;
}

// The clock runs out with the lock open: the end closes the lock, its screens lie on top and each
// way out answers, the failed screen's Restart and Quit as the revive offer's Revive.
TEST_F(LevelEndScriptTest, TheClockRunningOutOnAnOpenLockLeavesThroughTheEndScreens) {
    SetTimeLimit(14);
    for (const char* script : {"clock_out_lock.txt", "clock_out_lock_revive.txt"}) {
        SCOPED_TRACE(script);
        NewPlayer();
        std::string output;
        EXPECT_EQ(Play("4,6", script, "--seed 5", &output), 0) << output;
    }
}

TEST_F(LevelEndScriptTest, AGuardKilledFromBehindWinsItsKillTask) {
    born = "-12,0,0";   // in the walk, four metres behind the guard
    taskAt = "-8,0,0";  // at the guard, whose group wakes once the player comes near it
    std::string output;
    EXPECT_EQ(Play("2,1", "sneak_kill_task.txt", "--seed 1", &output), 0) << output;
}

}  // namespace
