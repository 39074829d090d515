// 3D vector of floats for positions, directions and scales (left-handed: x right, y up, z forward).
#pragma once

#include "engine/core/Assert.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    constexpr explicit Vector3(const Vector2& v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Component 0, 1 or 2.
    constexpr float& operator[](int i) {
        CB_ASSERT(i >= 0 && i < 3, "vector component index out of range");
        return i == 0 ? x : (i == 1 ? y : z);
    }
    constexpr float operator[](int i) const {
        CB_ASSERT(i >= 0 && i < 3, "vector component index out of range");
        return i == 0 ? x : (i == 1 ? y : z);
    }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // Exact comparison; see Approximately for a tolerant one.
    constexpr bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vector3& o) const { return !(*this == o); }

    constexpr Vector2 xy() const { return {x, y}; }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const;
    // Unit vector in the same direction; vectors shorter than 1e-5 give zero.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Usual formula: Cross(right, up) == forward, Cross(up, forward) == right.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    // t clamped to [0, 1].
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    }
    // Moves current towards target by at most maxDistanceDelta without passing it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Turns the direction of current towards target by at most maxDegreesDelta and moves its length
    // towards target's by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxDegreesDelta,
                                 float maxMagnitudeDelta);
    // Unsigned angle between from and to in degrees, in [0, 180]; 0 if either is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, positive when turning from towards to is a positive rotation about axis
    // (e.g. SignedAngle(forward, right, up) == 90).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Component of v along onNormal (onNormal need not be unit length); zero if onNormal is zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // v with its component along planeNormal removed.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Mirror of direction about the plane with unit normal inNormal.
    static Vector3 Reflect(const Vector3& direction, const Vector3& inNormal);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Critically damped spring towards target that never overshoots it. smoothTime and deltaTime in seconds,
    // maxSpeed in units per second (use Mathf::Infinity for no limit); velocity is carried between calls.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}

// True when every component of a and b differs by at most eps.
bool Approximately(const Vector3& a, const Vector3& b, float eps = 1e-5f);

}  // namespace engine
