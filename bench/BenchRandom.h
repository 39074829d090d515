// A small fixed generator, so every run of a benchmark builds the same scene.
#pragma once

#include <cstdint>

namespace cellblock_bench {

struct Lcg {
    uint32_t state;
    float Next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

}  // namespace cellblock_bench
