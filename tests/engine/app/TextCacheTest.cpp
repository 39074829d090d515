// Glyph widths the window's labels are laid out by: they must be the drawn font's, or labels
// wrap and shrink by one width and draw at another.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/TextCache.h"
#include "engine/app/WindowFrontEnd.h"

namespace {

TEST(TextCacheTest, AdvancesFollowTheFontAndScaleWithTheSize) {
    const std::string font = engine::WindowOptions{}.fontFile;
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no font at " << font;
    engine::TextCache cache;
    ASSERT_TRUE(cache.Open(font));
    // Capitals run wider than the half-size estimate; a narrow letter runs narrower.
    EXPECT_GT(cache.Advance('W', 20), 10.0f);
    EXPECT_LT(cache.Advance('i', 20), 10.0f);
    EXPECT_NEAR(cache.Advance('M', 40), 2 * cache.Advance('M', 20), 0.01f);
    EXPECT_GT(cache.Advance(0x00C9, 20), 0.0f);  // a letter beyond ASCII: É
}

// The cache keeps one face and sets it to each size it draws: a text drawn after others at
// different sizes comes out as it does first thing.
TEST(TextCacheTest, ATextKeepsItsSizeWhateverWasDrawnBefore) {
    const std::string font = engine::WindowOptions{}.fontFile;
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no font at " << font;
    engine::TextCache fresh;
    ASSERT_TRUE(fresh.Open(font));
    const engine::TextTexture first = fresh.Get("Wall", 20);
    ASSERT_GT(first.width, 0);
    engine::TextCache busy;
    ASSERT_TRUE(busy.Open(font));
    for (int size : {33, 12, 20, 48}) busy.Get("Gate " + std::to_string(size), size);
    busy.Advance('W', 20);  // measured at a size of its own
    const engine::TextTexture later = busy.Get("Wall", 20);
    EXPECT_EQ(later.width, first.width);
    EXPECT_EQ(later.height, first.height);
    EXPECT_GT(busy.Get("Wall", 40).height, first.height);
}

TEST(TextCacheTest, WithoutAFontTheAdvanceIsTheHalfSizeEstimate) {
    engine::TextCache cache;
    EXPECT_FLOAT_EQ(cache.Advance('W', 20), 10.0f);
    engine::TextCache missing;
    EXPECT_FALSE(missing.Open("/nonexistent/font.ttf"));
    EXPECT_FLOAT_EQ(missing.Advance('W', 20), 10.0f);
}

}  // namespace
