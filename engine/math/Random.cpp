/*
 * Runs one xoshiro128** generator whose 128-bit state is shared by the whole process. SplitMix64
 * spreads a seed over that state, and NextU32 is the single step that advances it; the integer,
 * float, vector and rotation draws all go through it. Each draw therefore shifts the results of
 * later ones, while GetState and SetState can rewind the sequence.
 */
#include "engine/math/Random.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// k must stay within 1 to 31, since a shift by the full 32 bits is undefined.
constexpr uint32_t Rotl(uint32_t v, int k) {
    return (v << k) | (v >> (32 - k));
}

constexpr uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

constexpr Random::State StateFromSeed(uint32_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    Random::State state;
    state.s[0] = static_cast<uint32_t>(a);
    state.s[1] = static_cast<uint32_t>(a >> 32);
    state.s[2] = static_cast<uint32_t>(b);
    state.s[3] = static_cast<uint32_t>(b >> 32);
    // All zeros is a fixed point of the shifts and XORs in NextU32, so one bit is forced on.
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) state.s[0] = 1;
    return state;
}

// Initialized at compile time, so draws made by other static initializers already see a seeded
// state.
constinit Random::State g_state = StateFromSeed(Random::kDefaultSeed);

}  // namespace

void Random::InitState(uint32_t seed) {
    g_state = StateFromSeed(seed);
}

Random::State Random::GetState() {
    return g_state;
}

void Random::SetState(const State& state) {
    const bool allZero = (state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0;
    g_state = allZero ? StateFromSeed(kDefaultSeed) : state;
}

uint32_t Random::NextU32() {
    uint32_t* s = g_state.s;
    const uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift with rejection of the few values that would bias the result.
    uint64_t m = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span: for span 6 it is 4, so low values 0 to 3 are drawn again. The
        // division is skipped when low >= span, because the threshold is always below span.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(m >> 32));
}

float Random::value() {
    // 24 random bits spread evenly over [0, 1] so that both 0 and 1 can come out.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float v = minInclusive + (maxInclusive - minInclusive) * value();
    const float lo = Mathf::Min(minInclusive, maxInclusive);
    const float hi = Mathf::Max(minInclusive, maxInclusive);
    // Rounding can put v just past a bound, and the bounds may be reversed.
    return Mathf::Clamp(v, lo, hi);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        // The sphere fills about 52% of this cube, so the number of draws used varies from call to
        // call.
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        const float sqr = p.sqrMagnitude();
        if (sqr <= 1.0f && sqr > 1e-4f) return p / Mathf::Sqrt(sqr);
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Quaternion Random::rotation() {
    const float u1 = value();
    const float a = value() * 2.0f * Mathf::PI;
    const float b = value() * 2.0f * Mathf::PI;
    // s1 and s2 squared add up to 1, which gives the quaternion unit length up to rounding.
    const float s1 = Mathf::Sqrt(1.0f - u1);
    const float s2 = Mathf::Sqrt(u1);
    return Quaternion(s1 * Mathf::Sin(a), s1 * Mathf::Cos(a), s2 * Mathf::Sin(b), s2 * Mathf::Cos(b))
        .normalized();
}

}  // namespace engine
