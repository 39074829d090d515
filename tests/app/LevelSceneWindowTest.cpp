// Each level scene in the window under a virtual X server, seen from its level camera: the
// screenshots are kept in level-scenes/ beside the test program for a look, and each must show a
// lit layout of many colours rather than an empty floor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

class LevelSceneWindowTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelSceneWindowTest, ScreenshotFromTheLevelCameraShowsTheLayout) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::current_path() / "level-scenes";
    fs::create_directories(dir);
    fs::path shot = dir / (GetParam() + ".png");
    fs::path data = fs::temp_directory_path() /
                    ("cellblock-level-window-" + GetParam() + "-" + std::to_string(::getpid()));
    fs::remove(shot);
    WindowRun run = RunInWindow("--scene " + GetParam() + " --frames 4 --screenshot " + shot.string() +
                                " --data-dir " + data.string());
    fs::remove_all(data);
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    Picture pic;
    ASSERT_TRUE(ReadPicture(shot.string(), pic)) << run.output;
    // The camera's clear colour leaves at least a quarter of the picture to the layout, and the rooms'
    // materials must show as many shades.
    std::set<unsigned> colours;
    size_t background = 0, samples = 0;
    for (size_t i = 0; i + 3 < pic.rgba.size(); i += 4 * 11) {
        unsigned rgb = pic.rgba[i] << 16 | pic.rgba[i + 1] << 8 | pic.rgba[i + 2];
        colours.insert(rgb);
        if (rgb == 0x1c1f22) ++background;
        ++samples;
    }
    EXPECT_LT(background * 4, samples * 3) << "the layout fills less than a quarter of the view";
    EXPECT_GT(colours.size(), 8u) << "too few shades: " << shot;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSceneWindowTest,
                         ::testing::Values("DormitoryScene", "OutdoorScene", "WareHouseScene",
                                           "AntechamberScene", "OfficeHall", "ArchivesScene", "cj_zouLang01",
                                           "cj_zouLang02", "cj_zouLang03", "cj_zouLang04", "cj_zouLang05"),
                         [](const auto& info) { return info.param; });

}  // namespace
