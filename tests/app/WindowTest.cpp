#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The window under a virtual X server: the screenshot shows the demo scene and a scripted tap
// on its button reaches the widget.
TEST(WindowTest, DemoSceneDrawsAndTakesATapUnderXvfb) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::temp_directory_path() / ("cellblock-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "frames 3\n"
                                         "tap UIRoot/DemoPanel/BtnStart\n"
                                         "frames 3\n"
                                         "expect text LblClicks Clicks: 1\n";
    // The system's GL and D-Bus libraries keep allocations for the process's life; the leak
    // checker of sanitized builds would count them against us.
    std::string cmd =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s '-screen 0 "
        "1280x800x24' " +
        std::string(CELLBLOCK_BIN) + " --scene Demo --script " + (dir / "script.txt").string() +
        " --screenshot " + (dir / "shot.png").string() + " --data-dir " + (dir / "data").string() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) output.append(buf.data(), n);
    int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("window open"), std::string::npos) << "ran headless instead: " << output;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir / "shot.png").c_str())) << output;
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 1280u);
    std::set<unsigned> colours;
    size_t bright = 0;
    for (size_t i = 0; i < pixels.size(); i += 4 * 7) {
        colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
        if (pixels[i] > 220 && pixels[i + 1] > 220 && pixels[i + 2] > 220) ++bright;
    }
    EXPECT_GT(colours.size(), 50u) << "the picture is blank";
    EXPECT_GT(bright, 20u) << "no label text drawn";
    fs::remove_all(dir);
}

}  // namespace
