/*
 * Checks the vector types against results worked out by hand, from axis directions and angles to
 * projection, movement and operators. Each test stands alone and builds its own inputs. Exact
 * comparison is used where a function should return an input, a zero vector or small whole numbers
 * unchanged by rounding; VecNear and EXPECT_NEAR allow for rounding elsewhere.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

TEST(Vector3Cross, FollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    // Swapping the operands flips the result.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(Vector3SignedAngle, IsPositiveForTurnsAboutTheAxis) {
    struct Case {
        Vector3 from, to, axis;
        float expected;
    };
    // The axis decides only the sign: forward to right is 90 about up and -90 about down.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90},
        {Vector3::forward(), Vector3::left(), Vector3::up(), -90},
        {Vector3::forward(), Vector3::right(), Vector3::down(), -90},
        {Vector3::forward(), Vector3::down(), Vector3::right(), 90},
        {Vector3::forward(), {1, 0, 1}, Vector3::up(), 45},
        {{2, 0, 0}, {0, 0, 5}, Vector3::up(), -90},  // lengths do not matter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << testing::PrintToString(c.from) << " -> " << testing::PrintToString(c.to));
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
        // Angle is unsigned, so it must match the size of the signed result.
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), Mathf::Abs(c.expected), 1e-3f);
    }
    // A zero vector has no direction, and the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::up(), Vector3::down()), 180.0f, 1e-3f);
}

TEST(Vector3Normalize, KeepsTinyVectorsAtZero) {
    EXPECT_TRUE(VecNear(Vector3(3, 0, 4).normalized(), {0.6f, 0, 0.8f}, 1e-6f));
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // Not exactly zero, but too short to give a reliable direction, so it is not scaled up to
    // length 1.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero());
    Vector3 v(0, -2, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::down());
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    EXPECT_EQ(Vector2(0, 5).normalized(), Vector2::up());
}

TEST(Vector3Projection, SplitsAVectorIntoNormalAndPlaneParts) {
    const Vector3 v(3, 4, 5);
    const Vector3 n(0, 2, 0);  // need not be unit length
    // The dot product of v and n is 8 and that of n with itself is 4, so the result is n * 2.
    // Taking it from v leaves the plane part (3, 0, 5).
    EXPECT_TRUE(VecNear(Vector3::Project(v, n), {0, 4, 0}));
    EXPECT_TRUE(VecNear(Vector3::ProjectOnPlane(v, n), {3, 0, 5}));
    // A zero normal would mean dividing by zero; the projection is zero instead.
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_TRUE(VecNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    EXPECT_TRUE(VecNear(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
    EXPECT_EQ(Vector3::ClampMagnitude({1, 1, 0}, 2), Vector3(1, 1, 0));
}

TEST(Vector3Move, StepsTowardsTheTargetWithoutPassingIt) {
    EXPECT_TRUE(VecNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
    // The target is 3 away and the step is 3.5, so the result is exactly the target.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 2, 2}, 3.5f), Vector3(1, 2, 2));
    // Lerp clamps 1.5 to 1 and stops at the end point, while LerpUnclamped goes on past it.
    EXPECT_TRUE(VecNear(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6}));
    EXPECT_TRUE(VecNear(Vector3::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 1.5f), {3, 6, 9}));
    EXPECT_TRUE(VecNear(Vector3(Vector2::MoveTowards({0, 0}, {0, 10}, 4)), {0, 4, 0}));

    // RotateTowards turns by at most the given angle and eases the length.
    const Vector3 turned = Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 3, 30, 0.5f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), turned, Vector3::up()), 30, 1e-3f);
    // The length goes from 1 towards 3 by at most 0.5.
    EXPECT_NEAR(turned.magnitude(), 1.5f, 1e-5f);
    EXPECT_TRUE(
        VecNear(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 120, 1), Vector3::right()));
    // Opposite vectors have a zero cross product and so no single turning axis. Any perpendicular
    // result will do, hence the check on the unsigned angle alone.
    const Vector3 reversed = Vector3::RotateTowards(Vector3::forward(), Vector3::back(), 90, 0);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), reversed), 90, 1e-3f);
}

TEST(Vector3SmoothDamp, ApproachesTheTargetWithoutOvershoot) {
    const Vector3 start(0, 0, 0);
    const Vector3 target(3, -4, 12);
    // The steps run from one far below the 0.3 smoothing time to one well above it, where a
    // careless integration would overshoot.
    for (float dt : {1.0f / 60, 0.25f, 2.0f}) {
        SCOPED_TRACE(dt);
        Vector3 position = start;
        // Carried from step to step; a fresh velocity on each call would lose the motion built up
        // so far.
        Vector3 velocity;
        float distance = Vector3::Distance(position, target);
        for (int i = 0; i < 1000; ++i) {
            position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, dt);
            const float newDistance = Vector3::Distance(position, target);
            ASSERT_LE(newDistance, distance + 1e-5f) << "moved away at step " << i;
            // The dot product starts at -169 and reaches 0 on the plane through the target square
            // to the path. A positive value means the position has passed it.
            ASSERT_LE(Vector3::Dot(target - start, position - target), 0.0f) << "overshot at step " << i;
            distance = newDistance;
        }
        EXPECT_TRUE(VecNear(position, target, 1e-3f));
    }
}

TEST(VectorOperators, WorkComponentWise) {
    Vector3 v(1, 2, 3);
    v += {1, 1, 1};
    v *= 2;
    v -= {0, 0, 8};
    // By component: (1, 2, 3) becomes (2, 3, 4), then (4, 6, 8), then (4, 6, 0).
    EXPECT_EQ(v, Vector3(4, 6, 0));
    EXPECT_EQ(-v / 2, Vector3(-2, -3, 0));
    EXPECT_EQ(2 * v, v * 2);
    EXPECT_EQ(v[0] + v[1] + v[2], 10);
    v[2] = 7;
    EXPECT_EQ(v.z, 7);
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 3, 4}), Vector3(1, 3, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 3, 4}), Vector3(2, 5, 4));
    // Equality must not hide a difference of 0.0001 in a single component.
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector4::Dot({1, 2, 3, 4}, {4, 3, 2, 1}), 20);
    EXPECT_EQ(Vector2::Dot({1, 2}, {3, 4}), 11);
    EXPECT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
    // Counter-clockwise is positive in 2D, whereas in 3D the turn from right to forward about up
    // is -90.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-3f);
}

}  // namespace
}  // namespace engine
