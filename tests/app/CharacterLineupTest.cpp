#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

class CharacterLineupTest : public WindowShotTest {};

// The six character models side by side in the window, one of them in mid-punch: the picture
// holds the colours of their clothes and the shadows under them.
TEST_F(CharacterLineupTest, TheSixCharactersStandSideBySideUnderXvfb) {
    ASSERT_NO_FATAL_FAILURE(Shoot("--scene CharacterLineup --frames 10"));
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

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
}

}  // namespace
