/*
 * Copies components straight across, with no change of axes or units. Rotations are normalised on
 * the way in, because the library's rotation maths expects unit quaternions, and come back as they
 * are.
 */
#pragma once
// Our vectors, rotations and poses to the physics library's and back. Physics module only.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

inline btVector3 Bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 Ours(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion Bt(const Quaternion& q) {
    Quaternion n = q.normalized();
    return {n.x, n.y, n.z, n.w};
}
inline Quaternion Ours(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(Bt(q), Bt(p));
}

// Rotation parts are compared exactly, so q and -q count as different although they turn alike.
inline bool SamePose(const Vector3& p, const Quaternion& q, const Vector3& p2, const Quaternion& q2) {
    return p == p2 && q.x == q2.x && q.y == q2.y && q.z == q2.z && q.w == q2.w;
}

}  // namespace engine
