/*
 * Checks that one seed gives one sequence, that ranges keep their limits, and that sampled shapes
 * and rotations have the right size. The tests share one static generator state, so each seeds it
 * before drawing and the order of calls decides the values. Where sampling would hardly ever hit a
 * limit, a test installs a state built to produce it on the next draw.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

// Restores the process-wide generator after each test.
class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override { saved_ = Random::GetState(); }
    void TearDown() override { Random::SetState(saved_); }

    static std::vector<uint32_t> Draw(int count) {
        std::vector<uint32_t> values;
        for (int i = 0; i < count; ++i) values.push_back(Random::NextU32());
        return values;
    }

    // State whose next NextU32() returns bits; xoshiro128** scrambles only s[1] into its output.
    static Random::State StateYielding(uint32_t bits) {
        auto inverse = [](uint32_t a) {
            // An odd number is its own inverse modulo 8, so x starts right in 3 bits and each
            // round doubles that: 6, 12, 24, then 48, past the 32 needed.
            uint32_t x = a;  // Newton's iteration for the inverse of an odd number modulo 2^32
            for (int i = 0; i < 5; ++i) x *= 2u - a * x;
            return x;
        };
        // Undoes the output step rotl(s[1] * 5, 7) * 9 from the outside in.
        const uint32_t rotated = bits * inverse(9u);
        const uint32_t unrotated = (rotated >> 7) | (rotated << 25);
        Random::State state;
        // Keeps the state from being all zero when bits is 0, since xoshiro never leaves that
        // state.
        state.s[0] = 1;
        state.s[1] = unrotated * inverse(5u);
        return state;
    }

    Random::State saved_;
};

TEST_F(RandomTest, SameSeedGivesSameSequence) {
    Random::InitState(42);
    const std::vector<uint32_t> first = Draw(16);
    Random::InitState(42);
    EXPECT_EQ(Draw(16), first);
    Random::InitState(43);
    EXPECT_NE(Draw(16), first);

    Random::InitState(7);
    Draw(5);
    const Random::State mid = Random::GetState();
    const std::vector<uint32_t> tail = Draw(8);
    Random::SetState(mid);
    EXPECT_EQ(Draw(8), tail);
}

TEST_F(RandomTest, SequenceIsFixedAcrossPlatformsAndReleases) {
    // Saved replays depend on these exact values.
    Random::InitState(Random::kDefaultSeed);
    EXPECT_EQ(Draw(4), (std::vector<uint32_t>{1104872190u, 151173159u, 1865107298u, 1826205625u}));
    Random::InitState(Random::kDefaultSeed);
    // Scales the first draw above: 1104872190 / 2^32 is about 0.2572, giving 257. The value below
    // then comes from the second draw.
    EXPECT_EQ(Random::Range(0, 1000), 257);
    EXPECT_FLOAT_EQ(Random::value(), 0.035197739f);
}

TEST_F(RandomTest, IntRangeExcludesTheUpperBound) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    // An empty or reversed range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    // The width here is 2^32 - 1, too large for an int.
    const int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST_F(RandomTest, FloatRangeIncludesBothBounds) {
    Random::InitState(2);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Range(-2.5f, 7.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 7.0f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    Random::SetState(StateYielding(0xFFFFFFFFu));
    EXPECT_EQ(Random::value(), 1.0f);
    Random::SetState(StateYielding(0xFFFFFFFFu));
    EXPECT_EQ(Random::Range(-2.5f, 7.0f), 7.0f);
    Random::SetState(StateYielding(0u));
    EXPECT_EQ(Random::Range(-2.5f, 7.0f), -2.5f);
    // A mixed bit pattern checks the helper itself.
    Random::SetState(StateYielding(0x12345678u));
    EXPECT_EQ(Random::NextU32(), 0x12345678u);
}

TEST_F(RandomTest, GeometricSamplesStayOnOrInsideTheUnitShapes) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
