/*
 * Checks rotations: Euler angles in both directions, composition, look and from-to rotations, and
 * interpolation. Most checks turn a vector or measure the angle between rotations instead of
 * comparing components, because q and -q stand for the same rotation. Angles are in degrees, and
 * the right operand of a product is applied first, so Euler angles compose as Y * X * Z.
 * Degenerate input such as gimbal lock, a zero direction or opposite vectors must still give a
 * usable rotation.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

TEST(QuaternionEuler, TurnsAboutEachAxisTheDocumentedWay) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // The last three rows fix the order. For {90, 0, 90}, Z first takes right to up, then X takes
    // up to forward; with X first, right would stay put and end at up.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::forward(), Vector3::forward()},
        // Z is applied first, then X, then Y.
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.euler));
        EXPECT_TRUE(VecNear(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
    EXPECT_TRUE(VecNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
}

TEST(QuaternionEuler, ComposesAsYTimesXTimesZ) {
    // Some angles lie beyond 90 or 180 or are negative, since composing must hold for angles that
    // would not be read back as written.
    const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 95}, {89, -45, 10}, {120, 250, 330}, {0, 0, 0}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(testing::PrintToString(e));
        const Quaternion composed =
            Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) * Quaternion::Euler(0, 0, e.z);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed));
        const Quaternion fromAxes = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), fromAxes));
    }
}

TEST(QuaternionMultiply, AppliesTheRightOperandFirst) {
    const Quaternion a = Quaternion::Euler(10, 70, -30);
    const Quaternion b = Quaternion::Euler(-50, 20, 45);
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(VecNear((a * b) * v, a * (b * v)));
    // The inverse undoes the turn, and the check on magnitude below makes sure a rotation does not
    // stretch the vector.
    EXPECT_TRUE(VecNear(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(b) * b, Quaternion::identity()));
    EXPECT_NEAR((a * v).magnitude(), v.magnitude(), 1e-5f);
}

TEST(QuaternionEulerAngles, RoundTripsIncludingGimbalLock) {
    struct Case {
        Vector3 input;
        bool canonical;  // read back as the same angles (mod 360)
    };
    // An x beyond a quarter turn has an equivalent with x within it: {120, 30, 60} is the same
    // rotation as {60, 210, 240}. Such rows are marked false and need to match as rotations, not
    // angle by angle.
    const Case cases[] = {
        {{0, 0, 0}, true},
        {{10, 20, 30}, true},
        {{350, 200, 100}, true},
        {{-30, -60, -90}, true},
        {{45, 359.5f, 0.5f}, true},
        {{89.5f, 10, 20}, true},
        {{-89.5f, 300, 40}, true},
        {{0, 180, 0}, true},
        {{120, 30, 60}, false},
        {{180, 0, 0}, false},
        {{200, 10, 350}, false},
        // Gimbal lock: only y - z (x = 90) or y + z (x = -90) matters; read back with z = 0.
        {{90, 30, 0}, true},
        {{90, 30, 20}, false},
        {{-90, 45, 20}, false},
        {{270, 100, 0}, true},
        {{90, 0, 90}, false},
        {{89.999f, 40, 70}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        const Quaternion q = Quaternion::Euler(c.input);
        const Vector3 back = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // 360 itself is excluded. Adding 360 to a tiny negative float rounds to exactly 360,
            // so reading back has to guard against that.
            EXPECT_LT(back[i], 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 0.01f))
            << "read back " << testing::PrintToString(back);
        if (c.canonical) {
            // Inputs may be negative while results lie in 0..360, so -30 has to match 330;
            // DeltaAngle compares them modulo a full turn.
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(Mathf::DeltaAngle(back[i], c.input[i]), 0.0f, 0.01f) << i;
        }
    }
    // Looking straight down, y and z turn about the same line, so they merge into y - z = 30 - 20
    // = 10.
    const Vector3 locked = Quaternion::Euler(90, 30, 20).eulerAngles();
    EXPECT_NEAR(locked.x, 90, 0.01f);
    EXPECT_NEAR(locked.z, 0, 0.01f);
    EXPECT_NEAR(locked.y, 10, 0.01f);
    // With x at -90, read back as 270, the two add up instead: 45 + 20 = 65.
    const Vector3 lockedDown = Quaternion::Euler(-90, 45, 20).eulerAngles();
    EXPECT_NEAR(lockedDown.x, 270, 0.01f);
    EXPECT_NEAR(lockedDown.y, 65, 0.01f);
}

TEST(QuaternionLookRotation, PointsForwardAndKeepsUpUpright) {
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, -2, 0.5f}, {0.2f, -5, 1}};
    for (const Vector3& dir : directions) {
        SCOPED_TRACE(testing::PrintToString(dir));
        const Quaternion q = Quaternion::LookRotation(dir);
        EXPECT_TRUE(VecNear(q * Vector3::forward(), dir.normalized()));
        const Vector3 up = q * Vector3::up();
        const Vector3 right = q * Vector3::right();
        // The right vector staying horizontal means there is no roll.
        EXPECT_NEAR(right.y, 0.0f, 1e-5f) << "rolled";
        EXPECT_GT(up.y, 0.0f) << "upside down";
        // right × up must give forward; a mirrored set of axes would give the opposite sign.
        EXPECT_TRUE(VecNear(Vector3::Cross(right, up), dir.normalized())) << "not a proper rotation";
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
    // The second argument picks the up direction. A turn of -90 about z takes up to {1, 0, 0}.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, 0, 1}, {1, 0, 0}), Quaternion::Euler(0, 0, -90)));
    // A zero vector has no direction to look in, so the result is no turn at all.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    // Looking straight along up still looks the right way.
    EXPECT_TRUE(VecNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    EXPECT_TRUE(VecNear(Quaternion::LookRotation({0, -2, 0}) * Vector3::forward(), Vector3::down()));
}

TEST(QuaternionFromToRotation, TurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite vectors have a zero cross product and so no unique axis; any perpendicular one will
    // do. The checks therefore look at where the vector ends up and how far it turned, not at the
    // axis.
    const Case cases[] = {{{1, 0, 0}, {0, 1, 0}},  {{0, 0, 2}, {0, 0, 5}},  {{1, 2, 3}, {-3, 1, 0}},
                          {{0, 0, 1}, {0, 0, -1}}, {{0, 1, 0}, {0, -3, 0}}, {{1, 1, 0}, {-1, -1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(VecNear(q * c.from.normalized(), c.to.normalized()));
        // The turn must be no larger than the angle between the vectors, which rules out extra
        // twist about the target.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 0.01f);
    }
}

TEST(QuaternionInterpolation, FollowsTheShortArcAndLimitsSteps) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 110, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 100, 1e-3f);
    // The arc from 10 to 110 is 100 degrees, so a quarter of the way is 35. Slerp clamps its
    // factor, while the unclamped form runs on to 10 + 150 = 160.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 35, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 160, 0)));
    // Halfway is the one inner point where Lerp and Slerp agree by symmetry, so an exact angle can
    // be expected here.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0)));
    // The negated quaternion is the same rotation and must not send interpolation the long way.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // Equality compares the rotation, not the stored numbers, so opposite signs still match.
    EXPECT_TRUE(negB == b);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 60, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 60, 0)));

    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 40, 0)));
    // A step larger than the remaining angle stops at the target and does not pass it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 500), b));
    // The cosine of half this angle is only about 1e-7 below 1, one or two float steps. An angle
    // taken from a float cosine would miss by more than the tolerance allows.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 10.05f, 0)), 0.05f, 0.005f);
    EXPECT_TRUE(a != b);

    float angle = 0;
    Vector3 axis;
    // The angle is given back as positive, so -70 about right becomes 70 about left.
    Quaternion::AngleAxis(-70, Vector3::right()).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70, 1e-3f);
    EXPECT_TRUE(VecNear(axis, Vector3::left()));
}

}  // namespace
}  // namespace engine
