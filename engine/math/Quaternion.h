// Unit quaternion for rotations; Euler angles are degrees applied about Z, then X, then Y.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
    Quaternion operator*(const Quaternion& o) const;
    Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }
    // Rotates v.
    Vector3 operator*(const Vector3& v) const;
    // Same rotation within about 0.1 degrees (q and -q are the same rotation).
    bool operator==(const Quaternion& o) const;
    bool operator!=(const Quaternion& o) const { return !(*this == o); }

    // Rotation by z degrees about Z, then x about X, then y about Y: Euler(0, y, 0) * Euler(x, 0, 0) *
    // Euler(0, 0, z). Euler(0, 90, 0) turns forward to right, Euler(90, 0, 0) turns forward to down.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Angles in degrees, each in [0, 360), such that Euler(eulerAngles()) is this rotation. x is kept in
    // [0, 90] or [270, 360); at x = 90 or 270 (gimbal lock) z is 0 and y carries the whole turn.
    Vector3 eulerAngles() const;
    // Rotation of angleDegrees about axis (need not be unit length); positive turns follow
    // Euler's: AngleAxis(90, up) turns forward to right. A zero axis gives identity.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // Angle in degrees, in [0, 180], and unit axis of this rotation (axis is right for identity).
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
    // Rotation turning forward to the direction of forward, with up turned as close to upwards as possible.
    // A zero forward gives identity; a forward parallel to upwards gives the shortest turn from forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    // Rotation taking right, up and forward to the given orthonormal, left-handed axes (up == Cross(forward,
    // right)).
    static Quaternion FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward);
    // Shortest rotation turning the direction of from to that of to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q);
    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalized linear interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Angle in degrees, in [0, 180], of the rotation taking a to b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Unit length copy; a near-zero quaternion gives identity.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    static Quaternion Normalize(const Quaternion& q) { return q.normalized(); }
};

}  // namespace engine
