#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

// The authoring scene in the window: the patrol group's path drawn over the floor, and the step's
// display file written into the resource folder it runs from (a copy, so the shipped one stays).
TEST(LevelAuthoringWindowTest, ThePathShowsAndTheDisplayFileIsWrittenUnderXvfb) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::temp_directory_path() / ("cellblock-authoring-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(CELLBLOCK_RESOURCES, dir / "res", fs::copy_options::recursive);
    WindowRun run = RunInWindow("--scene LevelAuthoring --frames 5 --resources " + (dir / "res").string() +
                                " --screenshot " + (dir / "shot.png").string() + " --data-dir " +
                                (dir / "data").string());
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "res" / "Data" / "QDX_LevelData" / "Level_display_9_1_1.txt"));

    Picture pic;
    ASSERT_TRUE(ReadPicture((dir / "shot.png").string(), pic)) << run.output;
    EXPECT_GT(CountNear(pic, 0, 0, 255, 40), 300u) << "no blue path";
    fs::remove_all(dir);
}

}  // namespace
