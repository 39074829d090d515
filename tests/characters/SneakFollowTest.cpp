// The sneak-kill camera paths flown through the rig around a victim, and their curves.
#include <gtest/gtest.h>

#include <cmath>

#include "CameraFixture.h"
#include "characters/camera/Bezier.h"
#include "characters/camera/Bezier4.h"
#include "characters/camera/Bezier4Point.h"
#include "engine/math/Mathf.h"

using engine::Vector3;

namespace {

// Compares by straight-line distance, so tol bounds the error of the whole vector and not of each
// axis. It uses EXPECT, so a miss is reported and the calling test goes on.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_LT(Vector3::Distance(a, b), tol)
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(BezierTest, CurvesHoldTheirEndPastOneAndExtrapolateBelowZero) {
    // Evenly spaced control points make this curve run as x = 2t. Time 0.5 gives 1 and time -1
    // gives -2, while time 3 would give 6 but is held at the end, 2.
    const Bezier line({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    ExpectNear(line.GetPointAtTime(0.5f), {1, 0, 0});
    ExpectNear(line.GetPointAtTime(3), line.GetEndPoint());
    ExpectNear(line.GetPointAtTime(-1), {-2, 0, 0});
    const float tan15 = std::tan(15 * engine::Mathf::Deg2Rad);
    const Bezier4 swing(0, tan15, std::tan(30 * engine::Mathf::Deg2Rad), 1);
    EXPECT_FLOAT_EQ(swing.GetValueAtTime(0), 0);
    EXPECT_FLOAT_EQ(swing.GetValueAtTime(1), 1);
    EXPECT_FLOAT_EQ(swing.GetValueAtTime(7), 1);
    EXPECT_LT(swing.GetValueAtTime(-0.5f), 0);
    const Bezier4Point shell({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
    // At the half the four points weigh 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 1/8 = 0.5 and y = 3/8
    // + 3/8 = 0.75.
    ExpectNear(shell.GetValueAtTime(0.5f), {0.5f, 0.75f, 0});
    ExpectNear(shell.GetValueAtTime(2), {1, 0, 0});
}

class SneakPathTest : public CameraTest {
  protected:
    void SetUp() override {
        CameraTest::SetUp();
        MakeLevel();
        engine::GameObject* go = engine::GameObject::Create("Victim");
        go->transform()->SetPosition(T);
        go->transform()->SetForward(F);
        victim = go->transform();
    }
    engine::Camera* Main() const { return rig->GetComponent<engine::Camera>(); }
    // The angle in degrees between the camera's forward direction and the line from the camera to
    // the point; 0 means that it looks straight at it.
    float LookError(const Vector3& point) const {
        return Vector3::Angle(Cam()->forward(), point - Cam()->position());
    }

    // The victim stands at (2, 0, 6) facing +x, so its right is -z.
    const Vector3 T{2, 0, 6};
    const Vector3 F{1, 0, 0};
    const Vector3 R{0, 0, -1};
    const Vector3 U{0, 1, 0};
    engine::Transform* victim = nullptr;
};

TEST_F(SneakPathTest, BareHandsSwingUpAndRoundThenBackAwayAndHold) {
    rig->ShiftToSneakView(victim, EuWeaponType::eu_bare_handed);
    Frame();
    ExpectNear(Cam()->position(), T + F + Vector3(0, 1.8f, 0), 0.02f);
    EXPECT_NEAR(Main()->fieldOfView(), 24, 0.3f);
    Seconds(2);  // 2 s: a quarter of the way along its swing, 2 m up, 36 degrees wide
    // The sideways offset comes from the same kind of curve: at 0.5 it is 3/8 × 0.268 + 3/8 ×
    // 0.577 + 1/8, about 0.44 m to the victim's right.
    const float b =
        Bezier4(0, std::tan(15 * engine::Mathf::Deg2Rad), std::tan(30 * engine::Mathf::Deg2Rad), 1)
            .GetValueAtTime(0.5f);
    ExpectNear(Cam()->position(), T + F + R * b + Vector3(0, 2.0f, 0), 0.03f);
    EXPECT_NEAR(Main()->fieldOfView(), 36, 0.3f);
    EXPECT_LT(LookError(T + Vector3(0, 1.6f, 0)), 0.5f);
    Seconds(2);  // 4 s: 3 m out at 45 degrees, half a metre higher, looking lower
    ExpectNear(Cam()->position(), T + F * 3 + R * 3 + Vector3(0, 2.5f, 0), 0.05f);
    const Vector3 held = Cam()->position();
    Seconds(3);
    // The path has ended by now, so three more seconds must not move the camera.
    ExpectNear(Cam()->position(), held, 1e-4f);
    rig->EndSneakView();
    EXPECT_FLOAT_EQ(Main()->fieldOfView(), 50);
}

TEST_F(SneakPathTest, BatonArcsRoundTheVictimOnGameTimeAndStopsWhileTheGamePauses) {
    // An unusual angle set before the entry, so that the last check can tell a restored value from
    // a default one. The 30 set just before the end must be thrown away in favour of 44.
    Main()->SetFieldOfView(44);
    rig->ShiftToSneakView(victim, EuWeaponType::eu_baton);
    Frame();
    ExpectNear(Cam()->position(), T + 2.6f * F - R + 1.7f * U, 0.1f);
    // With the scale at 0 game time stands still, so a second of frames must leave the camera in
    // place. The scale has to go back to 1 before the arc can finish.
    engine::Time::SetTimeScale(0);
    const Vector3 paused = Cam()->position();
    Seconds(1);
    ExpectNear(Cam()->position(), paused, 1e-5f);
    engine::Time::SetTimeScale(1);
    Seconds(2.2f);
    // The offset has turned by 90 degrees about the victim's upright axis: from 2.6 ahead and 1
    // left to 2.6 left and 1 behind. Height and distance stay as they were, about 3.26 m from the
    // victim's feet.
    ExpectNear(Cam()->position(), T - 2.6f * R - F + 1.7f * U, 0.05f);
    EXPECT_LT(LookError(T - 0.2f * F + U), 1);
    EXPECT_NEAR(Vector3::Distance(Cam()->position(), T), (2.6f * F - R + 1.7f * U).magnitude(), 0.01f);
    Main()->SetFieldOfView(30);
    rig->EndSneakView();
    EXPECT_FLOAT_EQ(Main()->fieldOfView(), 44);
}

TEST_F(SneakPathTest, KnifeRisesOutToTheVictimsRightOnRealTimeAndLeavesTheView) {
    engine::Time::SetTimeScale(0.1f);  // real time drives it
    rig->ShiftToSneakView(victim, EuWeaponType::eu_knife);
    Frame();
    ExpectNear(Cam()->position(), T + 0.5f * R - F + U, 0.05f);
    // At a scale of 0.1 this is just 0.41 s of game time, so reaching the end of the path proves
    // that real time moves it.
    Seconds(4.1f);
    ExpectNear(Cam()->position(), T - 0.6f * F + 2 * R + 1.5f * U, 1e-3f);
    EXPECT_LT(LookError(T - 0.6f * F + U), 0.5f);
    Main()->SetFieldOfView(33);
    rig->EndSneakView();
    // Unlike the baton view, ending the knife view keeps the current angle of 33.
    EXPECT_FLOAT_EQ(Main()->fieldOfView(), 33);
    // A second end with no view running must do no harm: the orbit stays enabled.
    rig->EndSneakView();
    EXPECT_TRUE(orbit->enabled());
}

TEST_F(SneakPathTest, EachEntryStartsAfreshFromTheVictimsPlace) {
    rig->ShiftToSneakView(victim, EuWeaponType::eu_knife);
    // Long enough for the first path to run out, so progress or a start point kept from it would
    // show in the second entry.
    Seconds(5);
    rig->EndSneakView();
    victim->SetPosition(T + Vector3(0, 0, 10));
    rig->ShiftToSneakView(victim, EuWeaponType::eu_knife);
    Frame();
    // Measured from the moved victim this is (1, 1, 15.5); a start point kept from the first entry
    // would give (1, 1, 5.5).
    ExpectNear(Cam()->position(), T + Vector3(0, 0, 10) + 0.5f * R - F + U, 0.05f);
}

}  // namespace
