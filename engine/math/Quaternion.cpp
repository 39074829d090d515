/*
 * Stores rotations as four floats and converts them to and from Euler angles, axis and angle, and
 * axis triples. q and -q mean the same rotation, so comparison, angle and interpolation ignore or
 * flip the overall sign. Several methods normalize their inputs first, and since a near-zero
 * quaternion normalizes to the identity, they need no zero check of their own. The two products do
 * not normalize; rotating a vector expects unit length.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Degrees wrapped into [0, 360).
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 once 360 is added, which would leave the
    // half-open range.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    return wrapped;
}

// (ax, ay, az) must have length 1. 90 degrees about y gives (0, 0.7071, 0, 0.7071).
Quaternion AxisRotation(float radians, float ax, float ay, float az) {
    const float s = Mathf::Sin(radians * 0.5f);
    return {ax * s, ay * s, az * s, Mathf::Cos(radians * 0.5f)};
}

}  // namespace

// As with matrices, a * b rotates by b first and then by a, so swapping the operands changes the
// result.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    const Vector3 u(x, y, z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

bool Quaternion::operator==(const Quaternion& o) const {
    // The absolute value makes q and -q equal. The tolerance admits rotations up to about 0.16
    // degrees apart.
    return Mathf::Abs(Dot(normalized(), o.normalized())) > 1.0f - 1e-6f;
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const float sx = Mathf::Sin(hx), cx = Mathf::Cos(hx);
    const float sy = Mathf::Sin(hy), cy = Mathf::Cos(hy);
    const float sz = Mathf::Sin(hz), cz = Mathf::Cos(hz);
    // Expansion of qY * qX * qZ.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Entries of the rotation matrix R = Ry * Rx * Rz (row, column).
    const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float r01 = 2.0f * (q.x * q.y - q.w * q.z);
    const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    const float sinX = -r12;
    // This root is never negative, so x stays within -90 to 90 before wrapping. Euler(100, 0, 0)
    // therefore reads back as about (80, 180, 180), which is the same rotation.
    const float cosX = Mathf::Sqrt(r10 * r10 + r11 * r11);
    const float xr = Mathf::Atan2(sinX, cosX);
    float yr = 0.0f;
    float zr = 0.0f;
    if (cosX < 1e-5f) {
        // Gimbal lock: only y - z (x = 90) or y + z (x = -90) is defined; put it all in y.
        yr = Mathf::Atan2(Mathf::Sign(sinX) * r01, r00);
    } else {
        yr = Mathf::Atan2(r02, r22);
        // Take z from what remains once x and y are undone, so the three angles stay consistent even
        // close to gimbal lock where y alone is poorly determined.
        const Quaternion rest = AxisRotation(-xr, 1.0f, 0.0f, 0.0f) * AxisRotation(-yr, 0.0f, 1.0f, 0.0f) * q;
        // rest is a pure z rotation, so its z and w are the sine and cosine of half the angle.
        zr = 2.0f * Mathf::Atan2(rest.z, rest.w);
    }
    return {WrapDegrees(xr * Mathf::Rad2Deg), WrapDegrees(yr * Mathf::Rad2Deg),
            WrapDegrees(zr * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    return AxisRotation(angleDegrees * Mathf::Deg2Rad, n.x, n.y, n.z);
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quaternion q = normalized();
    // Of the two signs, the one with w >= 0 has an angle of at most 180: 270 degrees about y comes
    // out as 90 about -y.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    const Vector3 v(q.x, q.y, q.z);
    const float s = v.magnitude();
    angleDegrees = 2.0f * Mathf::Atan2(s, q.w) * Mathf::Rad2Deg;
    axis = s > 1e-7f ? v / s : Vector3::right();
}

Quaternion Quaternion::FromAxes(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Rotation matrix with columns right, up, forward.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The axes must be orthonormal, with right = up x forward. The branches avoid dividing by a
    // component near zero: a half turn about x has trace -1 and w = 0, so this formula would fail,
    // while the next one gets s = 4 and x = 1.
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(upwards.normalized(), f);
    // Looking along upwards leaves no right direction, so the shortest turn from forward is used
    // and upwards has no say.
    if (r.sqrMagnitude() < 1e-10f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // upwards is only a hint: the real up is rebuilt at right angles to the other two axes.
    return FromAxes(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = Vector3::Dot(a, b);
    // For opposite directions the cross product and 1 + d below both vanish, so a half turn about
    // a perpendicular axis is used; up serves when the start lies along right.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // (sin a, 1 + cos a) is proportional to (sin a/2, cos a/2), so normalizing yields the half
    // angle without trigonometry.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrNorm = Dot(q, q);
    if (sqrNorm < 1e-12f) return identity();
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion qa = a.normalized();
    Quaternion qb = b.normalized();
    float d = Dot(qa, qb);
    if (d < 0.0f) {
        d = -d;
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    }
    float wa = 1.0f - t;
    float wb = t;
    // Close together, sin(theta) nears zero, and rounding may lift d above 1, where Acos gives
    // NaN; the linear weights are kept there.
    if (d < 0.9995f) {
        const float theta = Mathf::Acos(d);
        const float s = Mathf::Sin(theta);
        wa = Mathf::Sin((1.0f - t) * theta) / s;
        wb = Mathf::Sin(t * theta) / s;
    }
    return Quaternion(qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb,
                      qa.w * wa + qb.w * wb)
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    // For unit inputs this follows the same arc as Slerp, but the turning speed is not constant
    // over t.
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids 0 / 0 below. Otherwise, 90 degrees apart with a step of 30 gives t = 1/3.
    if (angle == 0.0f) return to.normalized();
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion d = Inverse(a.normalized()) * b.normalized();
    const float s = Vector3(d.x, d.y, d.z).magnitude();
    // Atan2 stays precise for small angles, where the arc cosine of a dot product loses digits.
    // The absolute w keeps the result within 0 to 180.
    return 2.0f * Mathf::Atan2(s, Mathf::Abs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::normalized() const {
    const float norm = Mathf::Sqrt(Dot(*this, *this));
    if (norm < 1e-6f) return identity();
    return {x / norm, y / norm, z / norm, w / norm};
}

}  // namespace engine
