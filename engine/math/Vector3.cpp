/*
 * Implements the heavier Vector3 operations: lengths, angles, projections and stepwise motion
 * towards a target. RotateTowards and SignedAngle build on Angle and Cross, with Quaternion doing
 * the actual turn. Nothing is stored between calls; SmoothDamp instead reads and rewrites the
 * velocity its caller passes in, so the same variable has to be handed back each step.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

float Vector3::magnitude() const {
    return Mathf::Sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    const float mag = magnitude();
    if (mag > 1e-5f) return *this / mag;
    return zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDist = delta.sqrMagnitude();
    // A negative step skips the distance test, whose square would hide the sign, and moves away
    // from target.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxDegreesDelta,
                               float maxMagnitudeDelta) {
    const float currentMag = current.magnitude();
    const float targetMag = target.magnitude();
    // A near-zero vector has no direction to turn, so the change becomes a straight move.
    if (currentMag <= 1e-5f || targetMag <= 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);

    const Vector3 from = current / currentMag;
    const Vector3 to = target / targetMag;
    const float angle = Angle(from, to);
    // Length and direction change independently, so a turn can finish while the length is still
    // catching up.
    const float newMag = Mathf::MoveTowards(currentMag, targetMag, maxMagnitudeDelta);
    if (angle <= maxDegreesDelta) return to * newMag;

    Vector3 axis = Cross(from, to);
    // The fallback crosses with up unless from is nearly vertical, where that product would vanish
    // too and AngleAxis would return identity, leaving the direction stuck.
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: any axis perpendicular to from will do.
        axis = Cross(from, Mathf::Abs(from.y) < 0.99f ? up() : right());
    }
    return (Quaternion::AngleAxis(maxDegreesDelta, axis) * from) * newMag;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return Mathf::Acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrMag = onNormal.sqrMagnitude();
    // Avoids dividing by zero, and makes ProjectOnPlane return v unchanged for a zero normal.
    if (sqrMag < 1e-12f) return zero();
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& inNormal) {
    return direction - inNormal * (2.0f * Dot(inNormal, direction));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: at x = 1 this is 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Capping the offset limits the speed. The spring then aims at clampedTarget, which equals
    // target when nothing was cut.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    // Must use the incoming velocity, so it is computed before velocity is overwritten.
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Never pass the original target.
    if (Dot(target - current, output - target) > 0.0f) {
        // The test above is positive once output lies beyond target as seen from current. Clearing
        // the velocity keeps the next call from carrying on past it.
        output = target;
        velocity = zero();
    }
    return output;
}

bool Approximately(const Vector3& a, const Vector3& b, float eps) {
    // Any NaN component makes its comparison false, so the vectors do not count as close.
    return Mathf::Abs(a.x - b.x) <= eps && Mathf::Abs(a.y - b.y) <= eps && Mathf::Abs(a.z - b.z) <= eps;
}

}  // namespace engine
