// Shared assertions and printers for the math tests.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types they print. Without them a failure would show raw bytes.
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

// Returns an AssertionResult rather than a bool so that EXPECT_TRUE prints both vectors and the
// tolerance when it fails.
inline ::testing::AssertionResult VecNear(const Vector3& actual, const Vector3& expected, float eps = 1e-4f) {
    if (Approximately(actual, expected, eps)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual) << ", expected "
                                         << ::testing::PrintToString(expected) << " (eps " << eps << ")";
}

// Same rotation within maxDegrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float maxDegrees = 0.01f) {
    // Comparing the angle between the rotations, not their components, lets q and -q pass as the
    // same rotation. A NaN angle fails the <= below and is reported as a difference.
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= maxDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rotations differ by " << angle << " degrees: got " << ::testing::PrintToString(actual)
           << ", expected " << ::testing::PrintToString(expected);
}

}  // namespace engine
