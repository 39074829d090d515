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

// The six character models side by side in the window, one of them in mid-punch: the picture
// holds the colours of their clothes and the shadows under them.
TEST(CharacterLineupTest, TheSixCharactersStandSideBySideUnderXvfb) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::temp_directory_path() / ("cellblock-lineup-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s '-screen 0 "
        "1280x768x24' " +
        std::string(CELLBLOCK_BIN) + " --scene CharacterLineup --frames 10 --screenshot " +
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
    std::set<unsigned> colours;
    for (size_t i = 0; i < pic.rgba.size(); i += 4 * 7)
        colours.insert(pic.rgba[i] << 16 | pic.rgba[i + 1] << 8 | pic.rgba[i + 2]);
    EXPECT_GT(colours.size(), 100u) << "the picture is blank";
    // Lit clothes: the player's orange, the police navy, the doctor's white coat.
    EXPECT_GT(Near(pic, 0xd8, 0x6c, 0x18, 40), 500u) << "no player";
    EXPECT_GT(Near(pic, 0x22, 0x33, 0x62, 25), 500u) << "no police";
    EXPECT_GT(Near(pic, 0xe0, 0xe0, 0xe0, 30), 500u) << "no doctor";
    // The grey floor (about 78 7c 81 lit) darkened under their feet.
    EXPECT_GT(Near(pic, 0x58, 0x5b, 0x5f, 8), 300u) << "no shadows";
    fs::remove_all(dir);
}

}  // namespace
