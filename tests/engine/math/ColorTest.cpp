/*
 * Checks conversions of float colours to and from hex text and 8-bit channels, plus per-channel
 * arithmetic. Float channels are clamped to 0..1, scaled by 255 and rounded on the way out.
 * Parsing reports success through an optional flag and gives a default colour on failure.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(ColorHex, RoundTripsThroughText) {
    const char* hexes[] = {"000000", "ffffff", "1a2b3c", "ff8000", "7f7f7f", "010203"};
    for (const char* hex : hexes) {
        SCOPED_TRACE(hex);
        // The flag starts at the opposite of the expected result, here and in the malformed cases,
        // so a parser that forgot to set it would fail.
        bool ok = false;
        const Color c = Color::FromHex(hex, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(c.a, 1.0f);
        EXPECT_EQ(c.ToHex(), hex);
    }
    bool ok = false;
    const Color withAlpha = Color::FromHex("#FF000080", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(withAlpha.r, 1.0f);
    EXPECT_NEAR(withAlpha.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(withAlpha.ToHex(), "ff0000");
    EXPECT_EQ(withAlpha.ToHexRGBA(), "ff000080");
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex; 2.0 clamps to ff and -1.0 to 00.
    EXPECT_EQ(Color(0.5f, 2.0f, -1.0f).ToHex(), "80ff00");  // clamped and rounded
}

TEST(ColorHex, RejectsMalformedText) {
    const char* bad[] = {"", "fff", "12345", "1234567", "gg0000", "12 456", "#", "123456789"};
    for (const char* hex : bad) {
        SCOPED_TRACE(hex);
        bool ok = true;
        EXPECT_EQ(Color::FromHex(hex, &ok), Color());
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(Color::FromHex("zz"), Color());  // ok pointer is optional
}

TEST(ColorArithmetic, WorksPerChannel) {
    const Color a(0.2f, 0.4f, 0.6f, 1.0f);
    const Color b(0.5f, 0.5f, 1.0f, 0.5f);
    EXPECT_EQ(a * b, Color(0.1f, 0.2f, 0.6f, 0.5f));
    // The factor is clamped, so 2.0 stops at the end colour.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));

    const Color32 c32 = Color(1.0f, 0.5f, 0.0f, 0.25f);
    // 0.25 * 255 = 63.75 rounds to 64.
    EXPECT_EQ(c32, Color32(255, 128, 0, 64));
    const Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(Color32(Color(back)), Color32(255, 0, 51, 255));
}

}  // namespace
}  // namespace engine
