#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

class LevelAuthoringWindowTest : public WindowShotTest {};

// The authoring scene in the window: the patrol group's path drawn over the floor, and the step's
// display file written into the resource folder it runs from (a copy, so the shipped one stays).
TEST_F(LevelAuthoringWindowTest, ThePathShowsAndTheDisplayFileIsWrittenUnderXvfb) {
    fs::copy(CELLBLOCK_RESOURCES, dir / "res", fs::copy_options::recursive);
    ASSERT_NO_FATAL_FAILURE(Shoot("--scene LevelAuthoring --frames 5 --resources " + (dir / "res").string()));
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "res" / "Data" / "QDX_LevelData" / "Level_display_9_1_1.txt"));

    EXPECT_GT(CountNear(pic, 0, 0, 255, 40), 300u) << "no blue path";
}

}  // namespace
