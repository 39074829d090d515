// 2D vector of floats for screen positions, UV coordinates and planar math.
#pragma once

#include "engine/core/Assert.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    constexpr float& operator[](int i) {
        CB_ASSERT(i >= 0 && i < 2, "vector component index out of range");
        return i == 0 ? x : y;
    }
    constexpr float operator[](int i) const {
        CB_ASSERT(i >= 0 && i < 2, "vector component index out of range");
        return i == 0 ? x : y;
    }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact comparison.
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vector2& o) const { return !(*this == o); }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    // Unit vector in the same direction; vectors shorter than 1e-5 give zero.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    // t clamped to [0, 1].
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return a + (b - a) * t;
    }
    // Moves current towards target by at most maxDistanceDelta without passing it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // v rotated 90 degrees counter-clockwise (x right, y up).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle between a and b in degrees, in [0, 180].
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive when to is counter-clockwise from from, in [-180, 180].
    static float SignedAngle(const Vector2& from, const Vector2& to);
};

constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

}  // namespace engine
