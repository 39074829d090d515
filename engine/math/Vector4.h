// 4D vector of floats for homogeneous coordinates and packed shader parameters.
#pragma once

#include "engine/core/Assert.h"
#include "engine/math/Vector3.h"

namespace engine {

// A plain value type: four public floats that start at zero. The compound assignments are built on
// the plain operators, so a change to those carries over to them.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Explicit, so a Vector3 never widens silently. The default w of 0 suits a direction, which a
    // translation matrix leaves unmoved; pass 1 for a point.
    constexpr explicit Vector4(const Vector3& v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Component 0, 1, 2 or 3.
    constexpr float& operator[](int i) {
        CB_ASSERT(i >= 0 && i < 4, "vector component index out of range");
        // Any index other than 0, 1 or 2 falls through to w, so the assert is the only range
        // check.
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr float operator[](int i) const {
        CB_ASSERT(i >= 0 && i < 4, "vector component index out of range");
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    constexpr Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    // Exact comparison.
    constexpr bool operator==(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    // A NaN component makes a vector unequal even to itself, so this is then true.
    constexpr bool operator!=(const Vector4& o) const { return !(*this == o); }

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not the projected (1, 2, 3).
    constexpr Vector3 xyz() const { return {x, y, z}; }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        // For components 2 and 6, t = 0.25 gives 3 and t = 1.5 runs on past the end to 8.
        return a + (b - a) * t;
    }
    // t clamped to [0, 1].
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        // A NaN t fails both tests and is passed on as it is.
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
};

constexpr Vector4 operator*(float s, const Vector4& v) {
    return v * s;
}

}  // namespace engine
