// Each level scene in the window under a virtual X server, seen from its level camera: the
// screenshots are kept in level-scenes/ beside the test program for a look, and each must show a
// lit layout of many colours rather than an empty floor.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class LevelSceneWindowTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelSceneWindowTest, ScreenshotFromTheLevelCameraShowsTheLayout) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::current_path() / "level-scenes";
    fs::create_directories(dir);
    fs::path shot = dir / (GetParam() + ".png");
    fs::path data = fs::temp_directory_path() / ("cellblock-level-window-" + GetParam());
    fs::remove(shot);
    std::string cmd =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s '-screen 0 "
        "1280x768x24' " +
        std::string(CELLBLOCK_BIN) + " --scene " + GetParam() + " --frames 4 --screenshot " + shot.string() +
        " --data-dir " + data.string() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) output.append(buf.data(), n);
    int status = ::pclose(pipe);
    fs::remove_all(data);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, shot.c_str())) << output;
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    // The camera's clear colour leaves at least a quarter of the picture to the layout, and the rooms'
    // materials must show as many shades.
    std::set<unsigned> colours;
    size_t background = 0, samples = 0;
    for (size_t i = 0; i + 2 < pixels.size(); i += 3 * 11) {
        unsigned rgb = pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2];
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
