#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

// The six character models side by side in the window, one of them in mid-punch: the picture
// holds the colours of their clothes and the shadows under them.
TEST(CharacterLineupTest, TheSixCharactersStandSideBySideUnderXvfb) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::temp_directory_path() / ("cellblock-lineup-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    WindowRun run = RunInWindow("--scene CharacterLineup --frames 10 --screenshot " +
                                (dir / "shot.png").string() + " --data-dir " + (dir / "data").string());
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    Picture pic;
    ASSERT_TRUE(ReadPicture((dir / "shot.png").string(), pic)) << run.output;
    std::set<unsigned> colours;
    for (size_t i = 0; i < pic.rgba.size(); i += 4 * 7)
        colours.insert(pic.rgba[i] << 16 | pic.rgba[i + 1] << 8 | pic.rgba[i + 2]);
    EXPECT_GT(colours.size(), 100u) << "the picture is blank";
    // Lit clothes: the player's orange, the police navy, the doctor's white coat.
    EXPECT_GT(CountNear(pic, 0xd8, 0x6c, 0x18, 40), 500u) << "no player";
    EXPECT_GT(CountNear(pic, 0x22, 0x33, 0x62, 25), 500u) << "no police";
    EXPECT_GT(CountNear(pic, 0xe0, 0xe0, 0xe0, 30), 500u) << "no doctor";
    // The grey floor (about 78 7c 81 lit) darkened under their feet.
    EXPECT_GT(CountNear(pic, 0x58, 0x5b, 0x5f, 8), 300u) << "no shadows";
    fs::remove_all(dir);
}

}  // namespace
