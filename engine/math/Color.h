// Linear RGBA color with float channels in [0, 1] (values outside are allowed, e.g. for HDR).
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color32.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 1.0f, 0.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // All operators work on all four channels.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Exact comparison.
    constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    // t clamped to [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t);
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

    // Parses "rrggbb" or "rrggbbaa" (hex digits of either case, optional leading '#'). On bad input returns
    // Color() and sets *ok to false.
    static Color FromHex(std::string_view hex, bool* ok = nullptr);
    // "rrggbb" in lower case, channels clamped to [0, 1] and rounded to 8 bits; alpha is left out.
    std::string ToHex() const;
    // "rrggbbaa" in lower case.
    std::string ToHexRGBA() const;
};

constexpr Color operator*(float s, const Color& c) {
    return c * s;
}

}  // namespace engine
