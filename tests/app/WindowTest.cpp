#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

class WindowTest : public WindowShotTest {};

// The window under a virtual X server: the screenshot shows the demo scene and a scripted tap
// on its button reaches the widget.
TEST_F(WindowTest, DemoSceneDrawsAndTakesATapUnderXvfb) {
    std::ofstream(dir / "script.txt") << "frames 3\n"
                                         "tap UIRoot/DemoPanel/BtnStart\n"
                                         "frames 3\n"
                                         "expect text LblClicks Clicks: 1\n";
    ASSERT_NO_FATAL_FAILURE(Shoot("--scene Demo --script " + (dir / "script.txt").string(), "1280x800x24"));
    EXPECT_NE(run.output.find("window open"), std::string::npos) << "ran headless instead: " << run.output;

    EXPECT_EQ(pic.width, 1280u);
    std::set<unsigned> colours;
    size_t bright = 0;
    for (size_t i = 0; i < pic.rgba.size(); i += 4 * 7) {
        colours.insert(pic.rgba[i] << 16 | pic.rgba[i + 1] << 8 | pic.rgba[i + 2]);
        if (pic.rgba[i] > 220 && pic.rgba[i + 1] > 220 && pic.rgba[i + 2] > 220) ++bright;
    }
    EXPECT_GT(colours.size(), 50u) << "the picture is blank";
    EXPECT_GT(bright, 20u) << "no label text drawn";
}

// The developers' grey camera draws its image through the grey copy: the scene's green background
// shows grey around the widgets, which are drawn after it in their colours.
TEST_F(WindowTest, TheGreyCameraEffectDrawsTheSceneInGrey) {
    ASSERT_NO_FATAL_FAILURE(Shoot("--scene DebugScripts --frames 5"));
    ASSERT_EQ(pic.width, 1280u);
    auto at = [this](unsigned x, unsigned y) {
        return &pic.rgba[(static_cast<size_t>(y) * pic.width + x) * 4];
    };
    for (auto [x, y] : {std::pair{20u, 20u}, std::pair{600u, 700u}, std::pair{1270u, 740u}}) {
        const unsigned char* c = at(x, y);
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_GT(c[0] + c[1] + c[2], 30) << "the camera's background is drawn";
        EXPECT_LE(std::abs(c[0] - c[1]), 2);
        EXPECT_LE(std::abs(c[1] - c[2]), 2);
    }
    std::set<unsigned> hues;
    for (size_t i = 0; i < pic.rgba.size(); i += 4 * 7)
        if (std::abs(pic.rgba[i] - pic.rgba[i + 2]) > 40) hues.insert(pic.rgba[i] << 16 | pic.rgba[i + 2]);
    EXPECT_GT(hues.size(), 3u) << "the widgets keep their colours";
}

// Pixels of the rectangle [x0, x1) x [y0, y1) whose colour lies strictly between its two commonest
// colours in every channel: where a slanted edge between two flat surfaces has been blended.
size_t BlendedPixels(const Picture& p, unsigned x0, unsigned y0, unsigned x1, unsigned y1) {
    std::map<unsigned, size_t> count;
    auto at = [&p](unsigned x, unsigned y) { return &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4]; };
    auto key = [](const unsigned char* c) { return static_cast<unsigned>(c[0] << 16 | c[1] << 8 | c[2]); };
    for (unsigned y = y0; y < y1; ++y)
        for (unsigned x = x0; x < x1; ++x) ++count[key(at(x, y))];
    std::vector<std::pair<size_t, unsigned>> ranked;
    for (const auto& [colour, n] : count) ranked.emplace_back(n, colour);
    std::sort(ranked.rbegin(), ranked.rend());
    if (ranked.size() < 2) return 0;
    const unsigned a = ranked[0].second, b = ranked[1].second;
    size_t blended = 0;
    for (unsigned y = y0; y < y1; ++y)
        for (unsigned x = x0; x < x1; ++x) {
            const unsigned c = key(at(x, y));
            bool between = true;
            for (int shift : {16, 8, 0}) {
                const unsigned v = c >> shift & 255, lo = std::min(a >> shift & 255, b >> shift & 255),
                               hi = std::max(a >> shift & 255, b >> shift & 255);
                between = between && v > lo && v < hi;
            }
            blended += between ? 1 : 0;
        }
    return blended;
}

// With 4x multisampling the floor's slanted edge against the dark around the demo scene is blended;
// without, the edge is a bare staircase of the two colours. Xvfb's GL is a software renderer, where
// the window draws without unless --multisample asks, and says so.
TEST_F(WindowTest, EdgesAreMultisampledOnASoftwareRendererOnlyWhenAsked) {
    struct Case {
        const char* flag;
        const char* log;
        bool blended;
    };
    for (const Case& c :
         {Case{"", "no multisampling (a software renderer; --multisample asks for it)", false},
          Case{"--multisample", "4x multisampling", true},
          Case{"--no-multisample", "no multisampling", false}}) {
        SCOPED_TRACE(*c.flag ? c.flag : "default");
        ASSERT_NO_FATAL_FAILURE(Shoot(std::string("--scene Demo --frames 3 ") + c.flag, "1280x768x24", true));
        EXPECT_NE(run.output.find(c.log), std::string::npos) << run.output;
        // The floor's left edge runs down from the far corner to the picture's left side, clear of text.
        const size_t blended = BlendedPixels(pic, 0, 300, 280, 450);
        if (c.blended) {
            EXPECT_GT(blended, 100u);
        } else {
            EXPECT_EQ(blended, 0u);
        }
    }
}

// The least, of the left and the right two fifths of the picture, share of a row darker than the
// rows two above and two below it: a line drawn across the whole view is high on both sides.
double LineAcross(const Picture& p) {
    auto luma = [&p](unsigned x, unsigned y) {
        const unsigned char* c = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
        return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
    };
    const unsigned side = p.width * 2 / 5;
    double worst = 0;
    for (unsigned y = 2; y + 2 < p.height; ++y) {
        unsigned left = 0, right = 0;
        for (unsigned x = 0; x < p.width; ++x) {
            const double v = luma(x, y);
            if (v >= luma(x, y - 2) - 12 || v >= luma(x, y + 2) - 12) continue;
            if (x < side) ++left;
            if (x >= p.width - side) ++right;
        }
        worst = std::max(worst, static_cast<double>(std::min(left, right)) / side);
    }
    return worst;
}

// No stray line crosses the view: not on the splash after the consent, nor over the cellblock while
// the first conversation of level 1 plays on its stage.
TEST_F(WindowTest, NoLineCrossesTheSplashOrAConversation) {
    struct Case {
        const char* name;
        const char* arguments;
        const char* script;
    };
    const Case cases[] = {
        {"splash", "", "tap UIRoot/PrivacyPanel/BtnAccept\nframes 30\nexpect scene SplashScene\n"},
        {"conversation", "--level 1 --seed 1",
         "tap UIRoot/PrivacyPanel/BtnAccept\nuntil probe level_state eu_running 20\nwait 1.5\n"
         "goto -12 0 40\nwait 0.5\nuntil probe level_tasks_left <4 15\ngoto -4.6 -0.4 40\nwait 0.5\n"
         "tap BtnAction\nwait 1\nexpect active ClickArea\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        // The menus' lessons are behind the player, so nothing but the level leads to the conversation.
        std::ofstream(dir / "data" / "prefs.json")
            << R"({"tutorialCompleteFlag": {"i": 1}, "mainGuide": {"i": 21}})";
        std::ofstream(dir / "script.txt") << c.script;
        ASSERT_NO_FATAL_FAILURE(
            Shoot(std::string(c.arguments) + " --script " + (dir / "script.txt").string(), "1280x720x24"));
        EXPECT_LT(LineAcross(pic), 0.25);
    }
}

// The attack button's cool-down wipe, just after a blow, lies on the button: its face darkens and
// the ring around it looks as it did before the blow.
TEST_F(WindowTest, ACoolDownCoversItsButtonOnly) {
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json")
        << R"({"tutorialCompleteFlag": {"i": 1}, "mainGuide": {"i": 21}})";
    auto shot = [&](const std::string& taps) {
        std::ofstream(dir / "script.txt")
            << "tap UIRoot/PrivacyPanel/BtnAccept\nuntil probe level_state eu_running 20\nwait 1.5\n"
            << taps;
        Shoot("--level 1 --seed 1 --script " + (dir / "script.txt").string(), "1280x720x24");
        return pic;
    };
    const auto before = shot("");
    ASSERT_FALSE(HasFatalFailure());
    const auto after = shot("tap BtnAttack\nwait 0.1\n");
    ASSERT_FALSE(HasFatalFailure());
    // The window keeps the display's 800 x 480 design shape: the button, 110 units across, stands 320
    // units right of and 160 below the middle.
    const float unit = static_cast<float>(after.height) / 480;
    const float cx = static_cast<float>(after.width) / 2 + 320 * unit,
                cy = static_cast<float>(after.height) / 2 + 160 * unit;
    const float radius = 55 * unit;
    // Points on a circle about the button's middle that the blow darkened.
    auto darkened = [&](float r) {
        int n = 0;
        for (int deg = 0; deg < 360; deg += 3) {
            const float a = static_cast<float>(deg) * 3.14159265f / 180;
            const auto x = static_cast<unsigned>(cx + r * std::cos(a)),
                       y = static_cast<unsigned>(cy + r * std::sin(a));
            if (x >= after.width || y >= after.height) continue;
            const size_t i = (static_cast<size_t>(y) * after.width + x) * 4;
            const int was = before.rgba[i] + before.rgba[i + 1] + before.rgba[i + 2];
            const int is = after.rgba[i] + after.rgba[i + 1] + after.rgba[i + 2];
            n += is < was * 0.7 ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(darkened(radius * 0.5f), 90) << "no cool-down cover on the button";
    EXPECT_EQ(darkened(radius * 1.25f), 0) << "the cover reaches past the button";

    // The first prop key (a grenade), 60 units square with rounded corners, 110 right of and 60 above
    // the middle, just after a throw: its corners darken, the screen beside its flat sides does not.
    const auto thrown = shot("tap BtnTool1\nwait 0.3\n");
    ASSERT_FALSE(HasFatalFailure());
    auto darker = [&](float dx, float dy) {
        const auto x = static_cast<size_t>(static_cast<float>(thrown.width) / 2 + (110 + dx) * unit);
        const auto y = static_cast<size_t>(static_cast<float>(thrown.height) / 2 - (60 + dy) * unit);
        const size_t i = (y * thrown.width + x) * 4;
        return thrown.rgba[i] + thrown.rgba[i + 1] + thrown.rgba[i + 2] <
               0.7 * (before.rgba[i] + before.rgba[i + 1] + before.rgba[i + 2]);
    };
    for (float dx : {-18.0f, 18.0f})
        for (float dy : {-18.0f, 18.0f})
            EXPECT_TRUE(darker(dx, dy)) << "a corner of the key is bare " << dx << "," << dy;
    for (float dx : {-36.0f, 36.0f}) EXPECT_FALSE(darker(dx, 0)) << "the cover bulges past a side " << dx;
}

}  // namespace
