// 8-bit-per-channel RGBA color for textures, vertex colors and compact storage.
#pragma once

#include <cstdint>

namespace engine {

struct Color;

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to [0, 1], scaled to [0, 255] and rounded.
    Color32(const Color& c);  // NOLINT(google-explicit-constructor): lossy but intended to be implicit
    // Each channel divided by 255.
    operator Color() const;  // NOLINT(google-explicit-constructor)

    constexpr bool operator==(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color32& o) const { return !(*this == o); }
};

}  // namespace engine
