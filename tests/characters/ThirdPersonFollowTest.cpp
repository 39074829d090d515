// The orbit camera behind the player: walls, pinch, drag, focus, shake and the cabinet.
#include <gtest/gtest.h>

#include <algorithm>

#include "CameraFixture.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

using engine::Vector3;

namespace {

class OrbitTest : public CameraTest {
  protected:
    // How far the camera stands from where the orbit places it without a shake.
    float ShakeOffset() const {
        // Goes back from the head along the camera's own view direction, so the result holds at
        // any yaw and pitch. What is left over is the shake.
        return Vector3::Distance(Cam()->position(), Head() - Cam()->forward() * orbit->GetDistance());
    }
};

TEST_F(OrbitTest, SettlesBehindThePlayersHeadAtTheFullDistance) {
    MakeLevel();
    EXPECT_NEAR(orbit->GetIdealDistance(), ThirdPersonFollow::PINCHMOVE_NORMAL_DISTANCE, 1e-4f);
    EXPECT_NEAR(orbit->GetDistance(), 5, 0.05f);
    EXPECT_NEAR(Vector3::Distance(Cam()->position(), Head()), orbit->GetDistance(), 1e-3f);
    // At a pitch of 16 degrees, 5 m back comes to about 4.8 m along z, so -4 leaves some room.
    EXPECT_LT(Cam()->position().z, -4);  // behind a player facing +z
    EXPECT_NEAR(orbit->GetPitch(), 16, 0.01f);
    EXPECT_NEAR(orbit->GetYaw(), 0, 0.01f);
}

TEST_F(OrbitTest, WallPullsTheCameraInAtOnceAndItBacksOutAtTwoMetresASecond) {
    MakeLevel();
    engine::GameObject* wall = Wall({0, 1.8f, -2}, {6, 6, 0.2f});
    // A single frame has to be enough: the pull towards the head is immediate, and only the way
    // back out is gradual.
    Frame();
    // 0.1 m in front of the wall's face at z = -1.9, on the line from the head.
    EXPECT_GT(Cam()->position().z, -1.9f);
    EXPECT_LT(Cam()->position().z, -1.75f);
    const float pulled = orbit->GetDistance();
    EXPECT_NEAR(orbit->GetIdealDistance(), pulled, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(Cam()->position(), Head()), pulled, 1e-3f);

    engine::Destroy(wall);
    Frame();  // the wall goes at the end of this frame
    Seconds(0.5f);
    EXPECT_NEAR(orbit->GetIdealDistance(), pulled + 2 * 0.5f, 0.01f);
    // The ideal distance grows at the fixed rate and the actual one trails behind it.
    EXPECT_LT(orbit->GetDistance(), orbit->GetIdealDistance());
    Seconds(2.5f);
    // From a pulled distance of about 1.9 m, three seconds at 2 m/s would lead to almost 8, so
    // this also shows the stop at the full 5.
    EXPECT_NEAR(orbit->GetIdealDistance(), 5, 1e-4f);
}

TEST_F(OrbitTest, WallsCountBeforeTheLevelManagerHasSetTheRayMasks) {
    // An empty mask taken literally would let the ray hit nothing and leave the camera behind the
    // wall.
    CommonData::g_layerNoNpcAndCharacter = 0;
    MakeLevel();
    Wall({0, 1.8f, -2}, {6, 6, 0.2f});
    Frame();
    EXPECT_GT(Cam()->position().z, -1.9f);
    // The mask is global, so it is set again for the tests that run after this one.
    CommonData::Init();
}

TEST_F(OrbitTest, TriggersCharactersAndNPCsDoNotPullTheCameraIn) {
    MakeLevel();
    Wall({0, 1.8f, -2}, {6, 6, 0.2f})->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // Layer 10 gives z = -3.5 and layer 19 gives z = -3.95. Both lie between the head and the
    // camera, which stands about 4.8 m back.
    for (int layer : {10, 19}) Wall({0, 2.5f, -3 - 0.5f * layer / 10}, {6, 6, 0.2f})->SetLayer(layer);
    Seconds(1);
    EXPECT_NEAR(orbit->GetDistance(), 5, 0.05f);
}

TEST_F(OrbitTest, PinchMovesTheMaximumDistanceWithinItsLimits) {
    // The limit moves from 5 by twice the delta, against its sign: -0.5 gives 6 and 0.25 gives
    // 4.5. A delta of -3 would give 11 and is held at 8; 2 would give 1 and is held at 4.
    struct Case {
        float delta;
        float maxDistance;
        float idealAfterStep;
    };
    // Spreading brings it closer (no nearer than 4), pinching lets it go (no farther than 8).
    const Case cases[] = {{-0.5f, 6, 6}, {-3, 8, 8}, {0.25f, 4.5f, 4.5f}, {2, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        MakeLevel();
        rig->OnPinchMove(c.delta);
        EXPECT_FLOAT_EQ(orbit->maxDistance, c.maxDistance);
        EXPECT_TRUE(orbit->IsBeginPinch());
        Frame();
        // While the pinch lasts the ideal distance reaches the new limit in one step, without the
        // slow 2 m/s way out.
        EXPECT_NEAR(orbit->GetIdealDistance(), c.idealAfterStep, 1e-4f);
        rig->OnPinchMoveEnd();
        EXPECT_FALSE(orbit->IsBeginPinch());
        // Ending the pinch drops the ideal to where the camera really is, if that is nearer than
        // the limit.
        EXPECT_FLOAT_EQ(orbit->GetIdealDistance(), std::min(orbit->GetDistance(), c.maxDistance));
        // The changed limit lives on in the orbit, so each case gets a fresh engine and set-up.
        // Otherwise the second case would start from 6 and not from 5.
        engine::Engine::Reset();
        SetUp();
    }
}

TEST_F(OrbitTest, PinchEndEveryStepHoldsTheCameraWhereAWallLeftIt) {
    MakeLevel();
    engine::GameObject* wall = Wall({0, 1.8f, -2}, {6, 6, 0.2f});
    Frame();
    const float pulled = orbit->GetDistance();
    engine::Destroy(wall);
    // Each end call sets the ideal back to the actual distance, so the growth of one step is lost
    // before the next. Sixty steps therefore gain less than 0.1 m; once the calls stop, two
    // seconds win back more than 3 m.
    for (int i = 0; i < 60; ++i) {
        rig->OnPinchMoveEnd();
        Frame();
    }
    EXPECT_LT(orbit->GetIdealDistance(), pulled + 0.1f);
    Seconds(2);
    EXPECT_GT(orbit->GetIdealDistance(), pulled + 3);
}

TEST_F(OrbitTest, DragTurnsTheIdealViewWithinThePitchLimits) {
    MakeLevel();
    struct Case {
        float dx, dy;
        float yaw, pitch;
    };
    // The rows build on each other, since the view is not reset between them. The yaw of 3 from
    // the second row carries on, and the last row takes off 20 × 15 × 0.02 = 6 to reach -3.
    const Case cases[] = {
        {0, 10, 0, 13.6f},  // 10 × 12 × 0.02 = 2.4 degrees lower
        {10, 0, 3, 13.6f},  // 10 × 15 × 0.02 = 3 degrees right
        {0, 100, 3, 0},     // never below 0
        {0, -1000, 3, 50},  // never above 50
        {-20, 0, -3, 50},
    };
    for (const Case& c : cases) {
        rig->ChangeView(c.dx, c.dy);
        EXPECT_NEAR(orbit->GetIdealYaw(), c.yaw, 1e-4f) << c.dx << "," << c.dy;
        EXPECT_NEAR(orbit->GetIdealPitch(), c.pitch, 1e-4f) << c.dx << "," << c.dy;
    }
    // The cases above read the ideal angles at once; the real ones ease towards them and need this
    // time to arrive.
    Seconds(3);
    EXPECT_NEAR(orbit->GetYaw(), -3, 0.01f);
    EXPECT_NEAR(orbit->GetPitch(), 50, 0.01f);
    EXPECT_NEAR(Cam()->eulerAngles().x, 50, 0.05f);
}

TEST_F(OrbitTest, DragInTheFirstQuarterSecondOrDuringAPinchLeavesTheView) {
    // Built piece by piece and run for two frames only, to keep the game clock below the quarter
    // second.
    player = MakePlayer();
    rig = MakeCamera();
    orbit = rig->GetThirdPersonFollow();
    Frames(2);
    rig->ChangeView(40, 40);  // game time is still below 0.25 s
    // Had the drag counted, yaw would have changed by 40 × 15 × 0.02 = 12 degrees and pitch by 40
    // × 12 × 0.02 = 9.6.
    EXPECT_FLOAT_EQ(orbit->GetIdealYaw(), 34);
    EXPECT_FLOAT_EQ(orbit->GetIdealPitch(), 16);

    Seconds(1);
    // The pinch is left open on purpose: no end call follows, so the next drag falls inside it.
    rig->OnPinchMove(0.1f);
    const float yaw = orbit->GetYaw();
    rig->ChangeView(40, 0);
    EXPECT_FLOAT_EQ(orbit->GetIdealYaw(), yaw);
}

TEST_F(OrbitTest, FocusSwingsTowardsTheTargetUpToThirtyDegreesOff) {
    struct Case {
        Vector3 target;
        float yaw;
    };
    // 45 degrees to the right ends 30 degrees short of it; inside 30 degrees nothing turns.
    const Case cases[] = {{{10, 0, 10}, 15}, {{-10, 0, 10}, -15}, {{2, 0, 10}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        MakeLevel();
        engine::GameObject* npc = engine::GameObject::Create("NPC");
        npc->transform()->SetPosition(c.target);
        rig->SetFocusTarget(npc->transform());
        EXPECT_TRUE(orbit->IsStareTarget());
        Seconds(3);
        float yaw = orbit->GetYaw();
        // The yaw may be reported on a 0 to 360 scale, where 15 degrees to the left reads as 345.
        // Taking off a full turn makes it comparable with -15.
        if (yaw > 180) yaw -= 360;
        EXPECT_NEAR(yaw, c.yaw, 0.5f);
        // The ideal follows the real yaw during the focus. That is why the view stays put after
        // EndFocus and does not swing back, as the check a second later confirms.
        EXPECT_NEAR(orbit->GetIdealYaw(), orbit->GetYaw(), 1e-4f);
        rig->EndFocus();
        EXPECT_FALSE(orbit->IsStareTarget());
        Seconds(1);
        float after = orbit->GetYaw();
        if (after > 180) after -= 360;
        EXPECT_NEAR(after, c.yaw, 0.5f);
        engine::Engine::Reset();
        SetUp();
    }
}

TEST_F(OrbitTest, ShakeCoversTheGivenCountPlusOneSteps) {
    MakeLevel();
    // A step counter that started out as if a shake were pending would show up here, before the
    // first request.
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_LT(ShakeOffset(), 1e-3f) << "no shake before any is asked";
    }
    struct Case {
        int times;
        int shakenSteps;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {4, 5}};
    for (const Case& c : cases) {
        // Equal lower and upper bounds fix the size of the offset at 0.5, so that it can be
        // checked exactly.
        rig->Shake(c.times, 0.5f, 0.5f);
        int shaken = 0;
        // Eight steps are more than the longest case shakes, so an overrun would be counted, and
        // one shake is over before the next begins.
        for (int i = 0; i < 8; ++i) {
            Frame();
            const float off = ShakeOffset();
            if (off > 1e-3f) {
                ++shaken;
                EXPECT_NEAR(off, 0.5f, 1e-3f);
            }
        }
        EXPECT_EQ(shaken, c.shakenSteps) << "Shake(" << c.times << ")";
    }
    rig->Shake(10, 0.2f, 0.3f);
    Frame();
    EXPECT_GE(ShakeOffset(), 0.2f - 1e-3f);
    EXPECT_LE(ShakeOffset(), 0.3f + 1e-3f);
    // Only one step of the ten has run, so the stillness in the next frame is due to the stop.
    rig->StopShake();
    Frame();
    EXPECT_LT(ShakeOffset(), 1e-3f);
}

TEST_F(OrbitTest, CabinetHoldsThePlaceAndKeepsTheYawWithinFortyFiveDegrees) {
    MakeLevel();
    const Vector3 spot(3, 1.5f, 3);
    rig->EnterCabinet(spot, {1, 0, 0});
    EXPECT_TRUE(orbit->IsInCabinet());
    EXPECT_NEAR(orbit->GetYaw(), 90, 0.01f);
    // The player moves well away to show that inside the cabinet the camera holds its spot and
    // does not follow.
    player->transform()->SetPosition({-4, 0, 6});
    rig->ChangeView(1000, 0);
    // Facing +x is a yaw of 90, so the limits are 45 and 135. This drag asks for 300 degrees and
    // stops at the upper one.
    EXPECT_NEAR(orbit->GetIdealYaw(), 135, 1e-3f);
    rig->ChangeView(-5000, 0);
    EXPECT_NEAR(orbit->GetIdealYaw(), 45, 1e-3f);
    // Still running after LeaveCabinet or not, the shake must never move the camera off its spot
    // inside.
    rig->Shake(3, 0.5f, 0.5f);
    Seconds(1);
    EXPECT_LT(Vector3::Distance(Cam()->position(), spot), 1e-4f);

    rig->LeaveCabinet({0, 0, 1});
    EXPECT_FALSE(orbit->IsInCabinet());
    Seconds(3);
    EXPECT_NEAR(Vector3::Distance(Cam()->position(), Head()), orbit->GetDistance(), 1e-3f);
}

// One full turn at most is added or taken off, and only beyond ±360: -370 becomes -10, 400 becomes
// 40 and 725 becomes 365, still above a full turn. -5 is not wrapped to 355, so it clamps to 0.
TEST(ClampAngleTest, WrapsOnceThenClamps) {
    EXPECT_FLOAT_EQ(ThirdPersonFollow::ClampAngle(-370, -90, 90), -10);
    EXPECT_FLOAT_EQ(ThirdPersonFollow::ClampAngle(400, 0, 50), 40);
    EXPECT_FLOAT_EQ(ThirdPersonFollow::ClampAngle(725, 0, 400), 365);
    EXPECT_FLOAT_EQ(ThirdPersonFollow::ClampAngle(-5, 0, 50), 0);
}

}  // namespace
