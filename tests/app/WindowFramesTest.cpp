// The window on the fixed frame clock plays the same frames as the headless game: level 4's first
// step (a yard with a fight in it), played by its script in the window under a virtual X server,
// leaves the same trace of where the player and every NPC stand, frame by frame, as the same script
// played headless at the same size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/LevelProgress.h"
#include "support/TestFolder.h"
#include "support/WindowRun.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The frame number and the hash that open a trace line.
std::string Head(const std::string& line) {
    const size_t first = line.find(' ');
    const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    return line.substr(0, second);
}

TEST(WindowFramesTest, ALevelStepPlaysTheSameFramesInTheWindowAsHeadless) {
    if (!cellblock_test::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    const cellblock_test::ScratchFolder scratch("cellblock_window_frames");
    const fs::path& dir = scratch.path();
    // The level's play-through up to its second step.
    std::ifstream shipped(fs::path(CELLBLOCK_TEST_DATA) / "app" / "levels" / "story_04.txt");
    std::ofstream script(dir / "step1.txt");
    for (std::string line; std::getline(shipped, line) && line.rfind("# step 2", 0) != 0;)
        script << line << "\n";
    script.close();
    for (int window = 0; window < 2; ++window) {
        const fs::path data = dir / (window ? "window" : "headless");
        fs::create_directories(data);
        cellblock_test::WriteLevelProgress(data, 3);
        const std::string args = "--seed 1 --level 4 --data-dir " + data.string() + " --script " +
                                 (dir / "step1.txt").string() + " --body-trace " +
                                 (data / "trace.txt").string() + " --size 1280x720";
        if (window) {
            const cellblock_test::WindowRun run = cellblock_test::RunInWindow(args, "1280x768x24", 600);
            ASSERT_TRUE(run.exited);
            ASSERT_EQ(run.exitCode, 0) << run.output;
            EXPECT_EQ(run.output.find("frames can part"), std::string::npos) << run.output;
        } else {
            const cellblock_test::GameRun run = cellblock_test::RunGame(args);
            ASSERT_EQ(run.code, 0) << run.output;
        }
    }
    const std::vector<std::string> headless = ReadLines(dir / "headless" / "trace.txt");
    const std::vector<std::string> window = ReadLines(dir / "window" / "trace.txt");
    ASSERT_GT(headless.size(), 600u) << "the step should take more than ten seconds";
    for (size_t i = 0; i < std::min(headless.size(), window.size()); ++i)
        ASSERT_EQ(Head(window[i]), Head(headless[i]))
            << "the window parts from the headless game at this frame\n  headless: " << headless[i]
            << "\n  window:   " << window[i];
    EXPECT_EQ(window.size(), headless.size());
    // The trace sees the NPCs as well as the player.
    EXPECT_NE(headless[headless.size() / 2].find(';'), std::string::npos) << headless[headless.size() / 2];
}

}  // namespace
