// Atlas numbers that do not fit their fields are logged with the file and sprite, and defaulted.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UIAtlas.h"

using engine::UIAtlas;

// Each bad number costs only its own field: the atlas still parses, and the sprites keep the
// values that fit.
TEST(AtlasNumbers, OutOfRangeNumbersAreLoggedAndDefaulted) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    // 4294967296 is 2 to the power 32 and 3000000000 is above 2147483647, so neither fits a signed
    // 32-bit integer. 1e30 and 1e300 are far beyond that, and 1e300 is too large for a float
    // border as well.
    auto atlas = UIAtlas::Parse("UI/Atlas/Odd", R"({"image": "odd.png", "width": 1e30, "height": 4294967296,
        "sprites": [{"name": "Far", "x": 1e30, "y": -1e300, "width": 3000000000, "height": 16},
                    {"name": "Edge", "x": 2, "y": 3, "width": 4, "height": 5, "border": [1e300, 0, 0, 0]},
                    {"name": "Fine", "x": 1, "y": 2, "width": 3.0, "height": 4, "border": [1, 2, 3, 4]}]})");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->imageWidth(), 0);
    EXPECT_EQ(atlas->imageHeight(), 0);
    // A value cut down to 32 bits could also read 0, as 4294967296 would, so the log lines are
    // what prove the numbers were noticed.
    EXPECT_TRUE(log.Contains("UI/Atlas/Odd: atlas width"));
    EXPECT_TRUE(log.Contains("UI/Atlas/Odd: atlas height"));

    const engine::UISpriteData* far = atlas->GetSprite("Far");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->x, 0);
    EXPECT_EQ(far->y, 0);
    EXPECT_EQ(far->width, 0);
    // The height stays although x, y and width of the same sprite were defaulted.
    EXPECT_EQ(far->height, 16);
    EXPECT_TRUE(log.Contains("UI/Atlas/Odd: sprites[0] (Far).x"));
    EXPECT_TRUE(log.Contains("UI/Atlas/Odd: sprites[0] (Far).width"));
    EXPECT_TRUE(log.Contains("UI/Atlas/Odd: sprites[1] (Edge).border"));
    EXPECT_FLOAT_EQ(atlas->GetSprite("Edge")->border.x, 0);

    const engine::UISpriteData* fine = atlas->GetSprite("Fine");
    ASSERT_NE(fine, nullptr);
    // Written as 3.0 in the JSON: a whole number with a decimal point is accepted.
    EXPECT_EQ(fine->width, 3);
    EXPECT_FLOAT_EQ(fine->border.w, 4);
    engine::Log::SetEcho(true);
}

// An atlas nested far deeper than any the game ships is refused as one that is not JSON, and a
// value quoted in a log line is cut short however long it is.
TEST(AtlasNumbers, DeepAtlasesAreRefusedAndLoggedValuesCutShort) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    // 65 is just past the limit; the larger depths check that parsing gives up there instead of
    // following the brackets all the way down.
    for (int depth : {65, 12000, 50000}) {
        const std::string deep = std::string(depth, '[') + std::string(depth, ']');
        EXPECT_EQ(UIAtlas::Parse("UI/Atlas/Deep", R"({"width": )" + deep + R"(, "sprites": []})"), nullptr);
        EXPECT_EQ(log.Count("UI/Atlas/Deep: atlas is not a JSON object (nested deeper than 64 levels)"), 1);
        // Emptied for each depth, so that the count of 1 holds for every round.
        log.Clear();
    }
    // 51 arrays, which with the sprite, the list and the atlas around them make 54 levels. That
    // stays under 64, so this atlas parses and only the value is wrong.
    const std::string wide = "[" + std::string(50, '[') + std::string(50, ']') + "]";
    auto atlas = UIAtlas::Parse("UI/Atlas/Long", R"({"width": ")" + std::string(100000, 'w') +
                                                     R"(", "height": 4, "sprites": [{"name": "A", "x": )" +
                                                     wide + "}]}");
    ASSERT_NE(atlas, nullptr);
    // The quoted value is cut after 40 characters: the opening quote and 39 of the 100000 letters.
    EXPECT_EQ(
        log.Count("UI/Atlas/Long: atlas width \"" + std::string(39, 'w') + "... is not a size in pixels"), 1);
    EXPECT_EQ(log.Count("UI/Atlas/Long: sprites[0] (A).x is not a number"), 1);
    for (const auto& [level, line] : log.Lines()) EXPECT_LT(line.size(), 120u) << line.substr(0, 120);
    engine::Log::SetEcho(true);
}
