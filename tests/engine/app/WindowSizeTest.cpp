// The window opens at a size the desktop can show whole, in the game's shape.
#include <gtest/gtest.h>

#include "engine/app/WindowSize.h"

namespace {

using engine::FitWindow;
using engine::WindowSize;

struct FitCase {
    WindowSize asked, usable, expected;
};

class WindowSizeTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowSizeTest, FitsTheUsableDesktopKeepingTheShape) {
    const FitCase& c = GetParam();
    const WindowSize got = FitWindow(c.asked, c.usable);
    EXPECT_EQ(got.width, c.expected.width);
    EXPECT_EQ(got.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, WindowSizeTest,
    ::testing::Values(FitCase{{1280, 768}, {1920, 1080}, {1280, 768}},  // room enough: as asked
                      FitCase{{1280, 768}, {1280, 720}, {1200, 720}},   // a 720-line screen: shorter, 5:3
                      FitCase{{1280, 768}, {1024, 768}, {1024, 614}},   // a narrow screen: narrower, 5:3
                      FitCase{{1280, 768}, {1280, 768}, {1280, 768}},   // exactly the screen
                      FitCase{{1280, 768}, {0, 0}, {1280, 768}}));      // desktop unknown

}  // namespace
