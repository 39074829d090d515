#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

// The weapon range in the window: bullets crossing the view, a string of grenades on one arc and
// a Molotov fire burning on the floor all show in one picture.
TEST(WeaponRangeTest, BulletsGrenadesAndAFireShowUnderXvfb) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::temp_directory_path() / ("cellblock-range-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    WindowRun run = RunInWindow("--scene WeaponRange --frames 45 --screenshot " +
                                (dir / "shot.png").string() + " --data-dir " + (dir / "data").string());
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    Picture pic;
    ASSERT_TRUE(ReadPicture((dir / "shot.png").string(), pic)) << run.output;
    EXPECT_GT(CountNear(pic, 0xd0, 0xb0, 0x60, 40), 150u) << "no bullets";
    EXPECT_GT(CountNear(pic, 0xff, 0x70, 0x10, 50), 100u) << "no fire";
    EXPECT_GT(CountNear(pic, 0x3a, 0x4a, 0x28, 20), 60u) << "no grenades";
    fs::remove_all(dir);
}

}  // namespace
