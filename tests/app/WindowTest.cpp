#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

class WindowTest : public WindowShotTest {};

// The window under a virtual X server: the screenshot shows the demo scene and a scripted tap
// on its button reaches the widget.
TEST_F(WindowTest, DemoSceneDrawsAndTakesATapUnderXvfb) {
    std::ofstream(dir / "script.txt") << "frames 3\n"
                                         "tap UIRoot/DemoPanel/BtnStart\n"
                                         "frames 3\n"
                                         "expect text LblClicks Clicks: 1\n";
    ASSERT_NO_FATAL_FAILURE(Shoot("--scene Demo --script " + (dir / "script.txt").string(), "1280x800x24"));
    EXPECT_NE(run.output.find("window open"), std::string::npos) << "ran headless instead: " << run.output;

    EXPECT_EQ(pic.width, 1280u);
    std::set<unsigned> colours;
    size_t bright = 0;
    for (size_t i = 0; i < pic.rgba.size(); i += 4 * 7) {
        colours.insert(pic.rgba[i] << 16 | pic.rgba[i + 1] << 8 | pic.rgba[i + 2]);
        if (pic.rgba[i] > 220 && pic.rgba[i + 1] > 220 && pic.rgba[i + 2] > 220) ++bright;
    }
    EXPECT_GT(colours.size(), 50u) << "the picture is blank";
    EXPECT_GT(bright, 20u) << "no label text drawn";
}

}  // namespace
