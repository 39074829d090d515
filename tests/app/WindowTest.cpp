#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

// The window under a virtual X server: the screenshot shows the demo scene and a scripted tap
// on its button reaches the widget.
TEST(WindowTest, DemoSceneDrawsAndTakesATapUnderXvfb) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::temp_directory_path() / ("cellblock-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "frames 3\n"
                                         "tap UIRoot/DemoPanel/BtnStart\n"
                                         "frames 3\n"
                                         "expect text LblClicks Clicks: 1\n";
    WindowRun run = RunInWindow("--scene Demo --script " + (dir / "script.txt").string() + " --screenshot " +
                                    (dir / "shot.png").string() + " --data-dir " + (dir / "data").string(),
                                "1280x800x24");
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("window open"), std::string::npos) << "ran headless instead: " << run.output;

    Picture pic;
    ASSERT_TRUE(ReadPicture((dir / "shot.png").string(), pic)) << run.output;
    EXPECT_EQ(pic.width, 1280u);
    std::set<unsigned> colours;
    size_t bright = 0;
    for (size_t i = 0; i < pic.rgba.size(); i += 4 * 7) {
        colours.insert(pic.rgba[i] << 16 | pic.rgba[i + 1] << 8 | pic.rgba[i + 2]);
        if (pic.rgba[i] > 220 && pic.rgba[i + 1] > 220 && pic.rgba[i + 2] > 220) ++bright;
    }
    EXPECT_GT(colours.size(), 50u) << "the picture is blank";
    EXPECT_GT(bright, 20u) << "no label text drawn";
    fs::remove_all(dir);
}

}  // namespace
