// The shipped levels played through by the headless game: each script under tests/app/levels/
// enters its level from a data folder in which the levels before it are won and the menus have
// been seen, and plays it to its end. Scripts the game cannot finish yet wait in levels/waiting/.
// On the way the view check watches the trailing camera: no view may stay spoilt for over a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/LevelProgress.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    const fs::path dir = fs::path(CELLBLOCK_TEST_DATA) / "app" / "levels";
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class PlayThroughTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override { fs::create_directories(dir / "data"); }

    void SeedProgress(int won, int goldBars = 0, long long dollars = -1) {
        cellblock_test::WriteLevelProgress(dir / "data", won, goldBars, dollars);
    }
    const cellblock_test::ScratchFolder scratch{"cellblock_play"};
    const fs::path& dir = scratch.path();
};

TEST_P(PlayThroughTest, PlaysTheLevelToItsEnd) {
    const std::string name = GetParam();
    const std::string script = (fs::path(CELLBLOCK_TEST_DATA) / "app" / "levels" / (name + ".txt")).string();
    std::string flag;
    if (name.rfind("story_", 0) == 0) {
        int level = std::stoi(name.substr(6));
        SeedProgress(level - 1);
        flag = "--level " + std::to_string(level);
    } else {
        SeedProgress(5);  // the main menu offers survival once five story levels are won
        flag = "--survival";
    }
    const cellblock_test::GameRun run = cellblock_test::RunGame(
        "--seed 1 --view-check 1 --data-dir " + (dir / "data").string() + " " + flag + " --script " + script);
    EXPECT_EQ(run.code, 0) << run.output;
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("view blocked: ", 0) == 0) ADD_FAILURE() << line;
}

// Level 3 with its first lock lost and the player revived: the revive reports the lock as won.
TEST_F(PlayThroughTest, LevelThreeIsWonAfterALostLockAndARevive) {
    SeedProgress(2, 100);
    const std::string script =
        (fs::path(CELLBLOCK_TEST_DATA) / "app" / "scripts" / "lost_lock_revive.txt").string();
    const cellblock_test::GameRun run = cellblock_test::RunGame(
        "--seed 1 --data-dir " + (dir / "data").string() + " --level 3 --script " + script);
    EXPECT_EQ(run.code, 0) << run.output;
}

// Under these seeds the upper office's two guards meet the player in a row, the nearer one between
// him and the other: the fight takes on the one within reach instead of pushing past it to the
// one it first walked up to.
TEST_F(PlayThroughTest, LevelThirtyIsWonWhereOneGuardStandsBeforeTheOther) {
    const std::string script = (fs::path(CELLBLOCK_TEST_DATA) / "app" / "levels" / "story_30.txt").string();
    for (int seed : {67, 93}) {
        SeedProgress(29);
        const cellblock_test::GameRun run =
            cellblock_test::RunGame("--seed " + std::to_string(seed) + " --data-dir " +
                                    (dir / "data").string() + " --level 30 --script " + script);
        EXPECT_EQ(run.code, 0) << "seed " << seed << "\n" << run.output;
    }
}

// A purse at its limit that takes a level's reward stays at its limit instead of wrapping negative.
TEST_F(PlayThroughTest, AFullPurseWinsLevelOneAndStaysFull) {
    SeedProgress(0, 0, 2147483647);
    const std::string data = " --data-dir " + (dir / "data").string();
    const std::string levels = (fs::path(CELLBLOCK_TEST_DATA) / "app" / "levels").string();
    cellblock_test::GameRun run =
        cellblock_test::RunGame("--seed 1 --level 1 --script " + levels + "/story_01.txt" + data);
    ASSERT_EQ(run.code, 0) << run.output;
    std::ofstream(dir / "check.txt") << "expect pref dollar 2147483647\nexpect pref levelSuccessTimes0 1\n";
    run = cellblock_test::RunGame("--scene Demo --script " + (dir / "check.txt").string() + data);
    EXPECT_EQ(run.code, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlayThroughTest, ::testing::ValuesIn(Scripts()),
                         [](const auto& info) { return info.param; });

}  // namespace
