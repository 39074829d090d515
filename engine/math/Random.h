// Process-wide seedable random numbers, identical on every platform for the same seed (xoshiro128**).
// Not thread-safe: use it from one thread (the game loop).
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
  public:
    // Seed in effect until InitState is called.
    static constexpr uint32_t kDefaultSeed = 0x12345678u;

    // Full generator state, for saving and restoring a sequence.
    struct State {
        uint32_t s[4] = {0, 0, 0, 0};
        bool operator==(const State& o) const {
            return s[0] == o.s[0] && s[1] == o.s[1] && s[2] == o.s[2] && s[3] == o.s[3];
        }
        bool operator!=(const State& o) const { return !(*this == o); }
    };

    static void InitState(uint32_t seed);
    static State GetState();
    // An all-zero state (which would only ever yield zeros) is replaced by the default seed's state.
    static void SetState(const State& state);

    // Next raw 32 bits.
    static uint32_t NextU32();
    // Uniform integer in [minInclusive, maxExclusive), unbiased; minInclusive when maxExclusive <=
    // minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float between the bounds, both included (bounds may be given in either order).
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1], both included.
    static float value();
    // Uniform point inside or on the sphere of radius 1.
    static Vector3 insideUnitSphere();
    // Uniform point on the sphere of radius 1.
    static Vector3 onUnitSphere();
    // Uniform point inside or on the circle of radius 1.
    static Vector2 insideUnitCircle();
    // Uniformly distributed rotation.
    static Quaternion rotation();
};

}  // namespace engine
