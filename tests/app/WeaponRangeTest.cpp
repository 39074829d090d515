#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Picture {
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

// Pixels close to a colour, counted over the whole picture.
size_t Near(const Picture& p, int r, int g, int b, int tolerance) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        if (std::abs(p.rgba[i] - r) <= tolerance && std::abs(p.rgba[i + 1] - g) <= tolerance &&
            std::abs(p.rgba[i + 2] - b) <= tolerance)
            ++n;
    return n;
}

// The weapon range in the window: bullets crossing the view, a string of grenades on one arc and
// a Molotov fire burning on the floor all show in one picture.
TEST(WeaponRangeTest, BulletsGrenadesAndAFireShowUnderXvfb) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::temp_directory_path() / ("cellblock-range-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s '-screen 0 "
        "1280x768x24' " +
        std::string(CELLBLOCK_BIN) + " --scene WeaponRange --frames 45 --screenshot " +
        (dir / "shot.png").string() + " --data-dir " + (dir / "data").string() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) output.append(buf.data(), n);
    int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (dir / "shot.png").c_str())) << output;
    image.format = PNG_FORMAT_RGBA;
    Picture pic{image.width, image.height, std::vector<unsigned char>(PNG_IMAGE_SIZE(image))};
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pic.rgba.data(), 0, nullptr));
    EXPECT_GT(Near(pic, 0xd0, 0xb0, 0x60, 40), 150u) << "no bullets";
    EXPECT_GT(Near(pic, 0xff, 0x70, 0x10, 50), 100u) << "no fire";
    EXPECT_GT(Near(pic, 0x3a, 0x4a, 0x28, 20), 60u) << "no grenades";
    fs::remove_all(dir);
}

}  // namespace
