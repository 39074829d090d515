/*
 * Checks the scalar helpers: clamping, rounding, number formatting and parsing, damping, angles
 * and interpolation. Most tests walk a table of inputs and expected results, with a trace naming
 * the failing row. Much of the weight is on edges: reversed bounds, halves, values too big for
 * int, NaN, negative zero, malformed text and zero time steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(MathfClamp, ChecksMinFirstThenMaxEvenWhenBoundsAreReversed) {
    struct Case {
        float v, min, max, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5},
        {-1, 0, 10, 0},
        {11, 0, 10, 10},
        {0, 0, 10, 0},
        {10, 0, 10, 10},
        // Reversed bounds: below min gives min, otherwise above max gives max.
        {5, 10, 0, 10},
        {15, 10, 0, 0},
        {-5, 10, 0, 10},
        {10, 10, 0, 0},
    };
    // The min test wins outright: 5 with min 10 and max 0 gives 10, which is not then checked
    // against max. 10 is not below min, so it goes on to the max test and gives 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Clamp(" << c.v << ", " << c.min << ", " << c.max << ")");
        EXPECT_EQ(Mathf::Clamp(c.v, c.min, c.max), c.expected);
        // The table holds whole numbers, so the casts lose nothing and the int overload must agree
        // with the float one.
        EXPECT_EQ(Mathf::Clamp(static_cast<int>(c.v), static_cast<int>(c.min), static_cast<int>(c.max)),
                  static_cast<int>(c.expected));
    }
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

TEST(MathfRounding, HalvesGoToEvenAndConversionsSaturate) {
    struct Case {
        float v;
        int expected;
    };
    // Halves go to the even neighbour: 2.5 to 2 but 3.5 to 4. The 10000001 row catches rounding
    // done by adding 0.5: floats of that size are 1 apart, so the sum would itself round to
    // 10000002.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4},  {-2.5f, -2}, {-3.5f, -4},  {0.5f, 0},           {-0.5f, 0},
                          {1.5f, 2}, {2.49f, 2}, {2.51f, 3},  {-2.51f, -3}, {1e7f + 1, 10000001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(Mathf::RoundToInt(c.v), c.expected);
        EXPECT_EQ(Mathf::Round(c.v), static_cast<float>(c.expected));
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // Converting an out-of-range float or a NaN to int is undefined in C++, so the helpers have to
    // settle these before the cast: large values stop at the int limits and NaN becomes 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::TruncToInt(-2.7f), -2);
    EXPECT_EQ(Mathf::TruncToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::TruncToInt(-1e30f), std::numeric_limits<int>::min());
}

TEST(MathfSign, ZeroCountsAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfFormatFixed, RoundsTheDecimalFormHalvesAwayFromZero) {
    struct Case {
        float v;
        int decimals;
        const char* expected;
    };
    // Rounding works on the decimal digits, not the stored binary value. 1.0005f is really about
    // 1.00049996, which would round down to 1.000, yet 1.001 is expected. A negative that rounds
    // to zero loses its sign, and a negative count of decimals acts as 0.
    const Case cases[] = {
        {2.5f, 0, "3"},
        {-2.5f, 0, "-3"},
        {0.125f, 2, "0.13"},
        {-0.125f, 2, "-0.13"},
        {1.0005f, 3, "1.001"},
        {0.5f, 0, "1"},
        {9.995f, 2, "10.00"},
        {99.5f, 0, "100"},
        {123.456f, 1, "123.5"},
        {5.0f, 3, "5.000"},
        {0.1f, 10, "0.1000000000"},
        {1e-7f, 3, "0.000"},
        {0.0f, 2, "0.00"},
        {-0.0f, 0, "0"},
        {-0.001f, 2, "0.00"},
        {-0.004f, 2, "0.00"},
        {1.5e10f, 0, "15000000000"},
        {0.05f, 1, "0.1"},
        {3.14159f, -1, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " with " << c.decimals << " decimals");
        EXPECT_EQ(Mathf::FormatFixed(c.v, c.decimals), c.expected);
    }
}

TEST(MathfParse, AcceptsTrimmedDecimalTextAndRejectsGarbage) {
    struct FloatCase {
        const char* text;
        bool ok;
        float value;
    };
    // One leading plus and surrounding blanks are accepted. Text such as inf and nan is refused
    // although the C library parsers take it, and 1e99 is refused because it does not fit a float.
    const FloatCase floats[] = {
        {"1.5", true, 1.5f}, {"  +2.25\t", true, 2.25f}, {"-3", true, -3.0f}, {"1e3", true, 1000.0f},
        {".5", true, 0.5f},  {"abc", false, 0},          {"1.5x", false, 0},  {"", false, 0},
        {"   ", false, 0},   {"+-1", false, 0},          {"++1", false, 0},   {"1,5", false, 0},
        {"1 2", false, 0},   {"1e99", false, 0},         {"inf", false, 0},   {"-infinity", false, 0},
        {"nan", false, 0},
    };
    for (const FloatCase& c : floats) {
        SCOPED_TRACE(c.text);
        // 42 is not the value of any float row, so finding it afterwards shows that a failed parse
        // left the output alone.
        float out = 42.0f;
        EXPECT_EQ(Mathf::ParseFloat(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.value : 42.0f);
    }

    struct IntCase {
        const char* text;
        bool ok;
        int value;
    };
    const IntCase ints[] = {
        {"42", true, 42},  {" -7 ", true, -7}, {"+8", true, 8},           {"3.0", false, 0},
        {"12a", false, 0}, {"", false, 0},     {"99999999999", false, 0}, {"-", false, 0},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.text);
        int out = 42;
        EXPECT_EQ(Mathf::ParseInt(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.value : 42);
    }
}

TEST(MathfSmoothDamp, ConvergesWithoutOvershoot) {
    struct Case {
        float start, target, smoothTime, maxSpeed, dt;
    };
    const Case cases[] = {
        {0, 10, 0.3f, Mathf::Infinity, 1.0f / 60},
        {10, -5, 0.2f, Mathf::Infinity, 1.0f / 30},
        {0, 10, 0.05f, Mathf::Infinity, 0.5f},  // steps far longer than the smoothing time
        {0, 100, 0.5f, 20.0f, 1.0f / 60},       // speed-limited
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " dt " << c.dt);
        // Multiplying by the direction turns a falling run into a rising one, so the same two
        // inequalities check both.
        const float dir = c.target > c.start ? 1.0f : -1.0f;
        float value = c.start;
        float velocity = 0.0f;
        // The speed-limited case needs the most time: 100 units at 20 per second is at least 5
        // seconds, or 300 steps of 1/60, well within 2000.
        for (int i = 0; i < 2000; ++i) {
            // Velocity is both input and output and must carry over from step to step; resetting
            // it would restart the motion each time.
            const float next = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, c.dt);
            // ASSERT ends the test at the first bad step instead of repeating the failure for the
            // rest of the run.
            ASSERT_GE((next - value) * dir, 0.0f) << "moved away at step " << i;
            ASSERT_LE((next - c.target) * dir, 0.0f) << "overshot at step " << i;
            value = next;
        }
        EXPECT_NEAR(value, c.target, 1e-3f);
        EXPECT_TRUE(std::isfinite(velocity));
    }

    // A zero time step leaves the value alone, even at the target.
    float velocity = 0.0f;
    // A velocity worked out as change over time step would be 0 / 0 here and turn into NaN, which
    // would then spoil later steps.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.1f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfAngles, WrapTheShortWayAround) {
    struct Delta {
        float current, target, expected;
    };
    // Results lie above -180 and up to 180 inclusive, so a half turn comes out as +180 whichever
    // way it is written. 725 is two full turns plus 5, hence -5 to reach 0.
    const Delta deltas[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 190, -170},
                            {725, 0, -5},   {-10, 10, 20}, {90, -270, 0}, {0, -180, 180}};
    for (const Delta& c : deltas) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f);
    }

    // Halfway from 350 to 10 may come back as 360 or 0. Comparing through DeltaAngle accepts
    // either.
    EXPECT_NEAR(Mathf::DeltaAngle(Mathf::LerpAngle(350, 10, 0.5f), 0), 0, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 0.5f), 0, 1e-4f);
    // The result is 10 + (-20) = -10 and is not wrapped to 350.
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10, 1e-4f);  // t is clamped
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(Mathf::MoveTowardsAngle(350, 10, 30), 10), 0, 1e-4f);

    EXPECT_NEAR(Mathf::Repeat(-1, 3), 2, 1e-6f);
    EXPECT_NEAR(Mathf::Repeat(7.5f, 2.5f), 0, 1e-6f);
    // The value runs up to 3 and back down with a period of 6: 4 gives 3 - 1 = 2, and 7 is 1 into
    // the next period.
    EXPECT_NEAR(Mathf::PingPong(4, 3), 2, 1e-6f);
    EXPECT_NEAR(Mathf::PingPong(7, 3), 1, 1e-6f);
}

TEST(MathfInterpolation, ClampsWhereDocumented) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 5), 1);
    // A reversed range works too: (3 - 4) / (2 - 4) = 0.5.
    EXPECT_EQ(Mathf::InverseLerp(4, 2, 3), 0.5f);
    // An empty range would divide by zero, so it gives 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
    EXPECT_EQ(Mathf::MoveTowards(0, 1, 5), 1);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

}  // namespace
}  // namespace engine
