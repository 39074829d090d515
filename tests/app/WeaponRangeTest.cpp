#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

class WeaponRangeTest : public WindowShotTest {};

// The weapon range in the window: bullets crossing the view, a string of grenades on one arc and
// a Molotov fire burning on the floor all show in one picture.
TEST_F(WeaponRangeTest, BulletsGrenadesAndAFireShowUnderXvfb) {
    ASSERT_NO_FATAL_FAILURE(Shoot("--scene WeaponRange --frames 45"));
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    EXPECT_GT(CountNear(pic, 0xd0, 0xb0, 0x60, 40), 150u) << "no bullets";
    EXPECT_GT(CountNear(pic, 0xff, 0x70, 0x10, 50), 100u) << "no fire";
    EXPECT_GT(CountNear(pic, 0x3a, 0x4a, 0x28, 20), 60u) << "no grenades";
}

}  // namespace
