// The one check every reader of outside data puts its numbers through.
#include <gtest/gtest.h>

#include "engine/math/NumberRange.h"

namespace {

using engine::NumberRange;

TEST(NumberRangeTest, RefusesWhatIsNotFiniteOrOutsideSayingWhy) {
    // The third value leaves the minimum itself out, so 0 is refused, while the maximum of 1000
    // still passes.
    constexpr NumberRange kSize{0, 1000, true};
    constexpr NumberRange kPlace{-10000, 10000};
    struct Case {
        const char* text;
        NumberRange range;
        bool ok;
        const char* why;  // empty when ok
    };
    // 3e38 fits in a float and 1e39 does not, yet both must be reported as outside the range. The
    // "not finite" message is kept for text that spells out an infinity or a NaN.
    const Case cases[] = {
        {"0.3", kSize, true, ""},
        {" 1000 ", kSize, true, ""},
        {"0", kSize, false, "\"0\" is outside 0 (excluded) to 1000"},
        {"-1", kSize, false, "\"-1\" is outside 0 (excluded) to 1000"},
        {"1e18", kSize, false, "\"1e18\" is outside 0 (excluded) to 1000"},
        {"-12", kPlace, true, ""},
        {"inf", kPlace, false, "\"inf\" is not finite"},
        {"-inf", kPlace, false, "\"-inf\" is not finite"},
        {"nan", kPlace, false, "\"nan\" is not finite"},
        {"3e38", kPlace, false, "\"3e38\" is outside -10000 to 10000"},
        {"1e39", kPlace, false, "\"1e39\" is outside -10000 to 10000"},
        {"x1", kPlace, false, "\"x1\" is not a number"},
    };
    for (const Case& c : cases) {
        // -7 is not the value of any row, so it shows whether a refused parse wrote to the output.
        float value = -7;
        // The reason starts empty for each row, so the accepted rows also check that success
        // writes no message.
        std::string why;
        EXPECT_EQ(c.range.Parse(c.text, value, &why), c.ok) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
        if (!c.ok) {
            EXPECT_EQ(value, -7) << c.text;  // left untouched
        }
    }
}

TEST(NumberRangeTest, AnIntegerIsRefusedPastTheRangeOrTheTypeAndAsAFraction) {
    constexpr NumberRange kCount{0, 1000};
    struct Case {
        const char* text;
        bool ok;
        const char* why;
    };
    // 2147483647 fits an int and fails on the range alone, while 99999999999 does not fit at all;
    // both must read the same to the user. 2.5 lies inside the range, so being a fraction is its
    // one fault.
    const Case cases[] = {
        {"3", true, ""},
        {"2147483647", false, "\"2147483647\" is outside 0 to 1000"},
        {"99999999999", false, "\"99999999999\" is outside 0 to 1000"},
        {"-1", false, "\"-1\" is outside 0 to 1000"},
        {"2.5", false, "\"2.5\" is not an integer"},
        {"inf", false, "\"inf\" is not finite"},
    };
    for (const Case& c : cases) {
        int value = -7;
        std::string why;
        EXPECT_EQ(kCount.Parse(c.text, value, &why), c.ok) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
}

}  // namespace
