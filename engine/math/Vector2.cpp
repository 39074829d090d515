/*
 * Holds the Vector2 operations that need square roots, trigonometry or clamping from Mathf.
 * Lengths are compared squared where possible, and near-zero vectors are caught before a division.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

namespace engine {

float Vector2::magnitude() const {
    return Mathf::Sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    const float mag = magnitude();
    if (mag > 1e-5f) return *this / mag;
    return zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDist = delta.sqrMagnitude();
    // The sign is tested first because squaring loses it: a step of -5 at distance 3 must move
    // away, not snap to target. Equal points return here, before the division by distance.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
}

Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where the arc cosine is undefined.
    return Mathf::Acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The z part of the 3D cross product, positive when to lies counter-clockwise: right to up
    // gives 1.
    const float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Mathf::Sign(cross);
}

}  // namespace engine
