// The camera rig: its set-up on the main camera and the hand-over between its three drivers.
#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "characters/camera/CameraFollow.h"
#include "engine/core/Probes.h"
#include "engine/core/World.h"
#include "engine/render/MotionBlur.h"
#include "foundation/stores/GameDataStatics.h"

using engine::Vector3;

namespace {

std::string Probe(const std::string& name) {
    return engine::Probes::Read(name).value_or("<none>");
}

class RigTest : public CameraTest {
  protected:
    // The camera on the rig's own object, not the child camera that GetChildCamera() returns.
    engine::Camera* Main() const { return rig->GetComponent<engine::Camera>(); }
    // A bare transform with a position is enough for the rig's calls here; there is no fighter
    // behind it.
    engine::Transform* Victim(const Vector3& pos) {
        engine::GameObject* go = engine::GameObject::Create("Victim");
        go->transform()->SetPosition(pos);
        return go->transform();
    }
};

TEST_F(RigTest, SetsUpTheMainCameraForTheDevice) {
    struct Case {
        EuPhoneConfiguration device;
        float characters, ground;
    };
    const Case cases[] = {{EuPhoneConfiguration::eu_config_normal, 50, 0},
                          {EuPhoneConfiguration::eu_config_medium, 50, 0},
                          {EuPhoneConfiguration::eu_config_smallphone, 10, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        // Set before MakeLevel(), because the rig is created there and takes its cull distances
        // from the device.
        GameDataStatics::g_euPhoneConfig = c.device;
        MakeLevel();
        EXPECT_EQ(CameraFollow::GetInstance(), rig);
        // Flipping bit 21 of a mask with all bits set clears just that layer: -1 becomes -2097153.
        // Flipping it a second time would show the layer again.
        EXPECT_EQ(Main()->cullingMask(), ~(1 << 21)) << "the conversation stage's layer is flipped";
        // Layer 10 is the one that the player and the character models are on.
        EXPECT_FLOAT_EQ(Main()->layerCullDistances()[10], c.characters);
        EXPECT_FLOAT_EQ(Main()->layerCullDistances()[19], c.characters);
        EXPECT_FLOAT_EQ(Main()->layerCullDistances()[0], c.ground);
        EXPECT_FLOAT_EQ(Main()->layerCullDistances()[8], 0);
        EXPECT_FLOAT_EQ(Main()->fieldOfView(), 50);
        ASSERT_NE(rig->GetChildCamera(), nullptr);
        EXPECT_FALSE(rig->GetChildCamera()->enabled());
        ASSERT_NE(rig->GetMotionBlur(), nullptr);
        EXPECT_FALSE(rig->GetMotionBlur()->enabled());
        EXPECT_EQ(Probe("camera_driver"), "orbit");
        EXPECT_EQ(Probe("time_scale"), "1.00");
        // Each device needs a new level, and gtest runs SetUp() just once per test, so it is
        // called by hand. Doing it after the last case too leaves a set-up game for the fixture to
        // tear down.
        engine::Engine::Reset();
        SetUp();
    }
}

TEST_F(RigTest, InstanceGoesWithTheCameraAndASecondRigDoesNotTakeIt) {
    MakeLevel();
    CameraFollow* second = MakeCamera();
    EXPECT_EQ(CameraFollow::GetInstance(), rig);
    // Removing the rig that isn't the instance must leave the instance alone; a rig that cleared
    // it unconditionally on its way out would fail here.
    engine::Destroy(second->gameObject());
    Frame();
    EXPECT_EQ(CameraFollow::GetInstance(), rig);
    engine::Destroy(rig->gameObject());
    Frame();
    EXPECT_EQ(CameraFollow::GetInstance(), nullptr);
    EXPECT_EQ(Probe("camera_driver"), "<none>");
}

// Each attempt has a single reason to be refused: the first has an accepted weapon but a moving
// player, the second a player at rest but the wrong weapon.
TEST_F(RigTest, KillCamIsRefusedWhileThePlayerMovesOrForAnotherWeapon) {
    MakeLevel();
    engine::Transform* shot = Victim({0, 1, 2});
    player->m_bMoving = true;
    rig->EnterFeatureLens(EuWeaponType::eu_pistol_1, shot);
    player->m_bMoving = false;
    rig->EnterFeatureLens(EuWeaponType::eu_machinegun, shot);
    Frame();
    EXPECT_FALSE(rig->IsDoingLensFeature());
    EXPECT_TRUE(orbit->enabled());
    EXPECT_FALSE(rig->IsOperateShieldUp());
    EXPECT_EQ(Probe("camera_driver"), "orbit");
    EXPECT_EQ(Probe("time_scale"), "1.00");
}

TEST_F(RigTest, HandsTheCameraOverBetweenOrbitLensAndSneakPath) {
    MakeLevel();
    engine::Transform* shot = Victim({0, 1.5f, 1});
    rig->EnterFeatureLens(EuWeaponType::eu_pistol_1, shot);
    Frame();
    EXPECT_EQ(Probe("camera_driver"), "lens");
    EXPECT_EQ(Probe("time_scale"), "0.10");
    EXPECT_FALSE(orbit->enabled());
    EXPECT_TRUE(rig->GetMotionBlur()->enabled());
    EXPECT_TRUE(rig->IsOperateShieldUp());
    // No frame runs between this call and the checks, so quitting must restore driver, time scale,
    // blur and shield at once.
    rig->QuitFeatureLens();
    EXPECT_EQ(Probe("camera_driver"), "orbit");
    EXPECT_EQ(Probe("time_scale"), "1.00");
    EXPECT_TRUE(orbit->enabled());
    EXPECT_FALSE(rig->GetMotionBlur()->enabled());
    EXPECT_FALSE(rig->IsOperateShieldUp());

    engine::Transform* first = Victim({0, 0, 3});
    // Stands 20 units from the first victim, so a camera within 3 units of the first is at least
    // 17 from this one and the distance check below can't pass for the wrong victim.
    engine::Transform* second = Victim({20, 0, 3});
    rig->SetFocusTarget(first);
    rig->ShiftToSneakView(first, EuWeaponType::eu_knife);
    EXPECT_FALSE(orbit->IsStareTarget()) << "a sneak view ends the focus";
    rig->ShiftToSneakView(second, EuWeaponType::eu_bare_handed);
    Seconds(1);
    EXPECT_EQ(Probe("camera_driver"), "sneak");
    EXPECT_FALSE(orbit->enabled());
    EXPECT_TRUE(rig->IsOperateShieldUp());
    EXPECT_LT(Vector3::Distance(Cam()->position(), first->position()), 3)
        << "the first path keeps its victim";
    rig->EndSneakView();
    EXPECT_EQ(Probe("camera_driver"), "orbit");
    EXPECT_TRUE(orbit->enabled());
    EXPECT_FALSE(rig->IsOperateShieldUp());
    // Gives the orbit camera time to travel back from the sneak path before its distance to the
    // head is measured.
    Seconds(3);
    EXPECT_NEAR(Vector3::Distance(Cam()->position(), Head()), orbit->GetDistance(), 1e-3f);
}

// Callers may end a view without knowing whether one is running, so the closing calls have to work
// from any state, even after the rig was frozen.
TEST_F(RigTest, EndingWithNothingRunningStillGivesTheOrbitCameraBack) {
    MakeLevel();
    const Vector3 before = Cam()->position();
    rig->EndSneakView();
    rig->HittedCollider();
    rig->EnterNPCDeathFeature(Victim({0, 0, 4}));
    Frame();
    EXPECT_TRUE(orbit->enabled());
    EXPECT_LT(Vector3::Distance(Cam()->position(), before), 1e-3f);

    rig->EnableFollow(false);
    EXPECT_FALSE(orbit->enabled());
    EXPECT_FALSE(rig->enabled());
    // Moves the player about 4.2 units away, which a camera still following would show clearly.
    player->transform()->SetPosition({3, 0, 3});
    Seconds(1);
    EXPECT_LT(Vector3::Distance(Cam()->position(), before), 1e-3f) << "a frozen rig holds the camera";
    rig->EnableFollow(true);
    rig->EnableFollow(false);
    rig->QuitFeatureLens();
    EXPECT_TRUE(orbit->enabled());
    EXPECT_FALSE(rig->GetMotionBlur()->enabled());
    EXPECT_FALSE(rig->IsOperateShieldUp());
}

TEST_F(RigTest, LastHitZoomNarrowsAndWidensOnRealTimeWithoutRestarting) {
    MakeLevel();
    // At this scale six frames are only 0.01 s of game time, so a zoom run on scaled time would
    // hardly have begun at the first check.
    engine::Time::SetTimeScale(0.1f);
    rig->LastHitLensEffect();
    Frames(6);  // 0.1 s: t = 0.25
    // A quarter of the way from 50 down to 40: 50 - 10 * 0.25 = 47.5.
    EXPECT_NEAR(Main()->fieldOfView(), 47.5f, 0.01f);
    // Called in mid-zoom. Had it started the zoom again, the next check would read 47.5 once more
    // instead of 40.
    rig->LastHitLensEffect();
    Frames(6);  // 0.2 s: the narrowest
    EXPECT_NEAR(Main()->fieldOfView(), 40, 0.01f);
    Frames(6);  // 0.3 s: past 0.283 s it is back at rest
    EXPECT_FLOAT_EQ(Main()->fieldOfView(), 50);
    // A zoom still running would overwrite this value in the next frame.
    Main()->SetFieldOfView(30);
    Frame();
    EXPECT_FLOAT_EQ(Main()->fieldOfView(), 30) << "the zoom has ended";
}

}  // namespace
