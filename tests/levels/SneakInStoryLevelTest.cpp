// A sneak kill in a story level: the surveillance camera's sweep stands still while it runs and
// moves on once it is over; the sneak camera flies its curve around the victim.
#include <gtest/gtest.h>

#include "characters/camera/CameraFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/common/EuWeaponType.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/LevelDataFixture.h"
#include "levels/NormalModeLevel.h"
#include "levels/world/MonitorMoveAnim.h"
#include "npc/ai/AIController.h"

namespace {

class SneakInStoryLevelTest : public LevelDataTest {
  protected:
    // Story level 1 as one dormitory step: a guard in the walk facing east, a camera on the far wall
    // and a place to reach at the far end.
    void SetUp() override {
        LevelDataTest::SetUp();
        GameDataMgr::GetInstance()->m_iTutorialCompleteFlag = 1;
        LevelFile("Level_group_1_1", "prison>1>1.5>30>0>0>2>1>101\n");
        LevelFile("Level_display_1_1_1",
                  "-12,0,6,0,90,0|]B|0|1|-8,0,0,0,0,0,|-8,0,0,|-8,0,0,0,90,0,1,1,/|]"
                  "prefixStepData,1,1,,14,0,0,]prefixStepData,101,6,60_5_30_2,10,0,-7,0,0,0,]");
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
        LoadScene("DormitoryScene");
        // As when the level's information popup closes: the camera starts its sweep.
        GameMgr::GetInstance()->SetPauseState();
        GameMgr::GetInstance()->SetRunResume();
        Frames(2);
    }
    static bool Sweeping() {
        MonitorMoveAnim* monitor = GameDataMgr::GetInstance()->m_oNormalModeLevel->GetMonitor(0);
        engine::GameObject* sector = monitor ? monitor->_objSectorParent.Get() : nullptr;
        engine::Animation* sweep = sector ? sector->GetComponent<engine::Animation>() : nullptr;
        engine::AnimationState* state = sweep ? sweep->state(monitor->strAnimName) : nullptr;
        return state && state->enabled();
    }
};

TEST_F(SneakInStoryLevelTest, TheCameraSweepStandsStillWhileTheKillRuns) {
    PlayerMgr* player = PlayerMgr::GetInstance();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(Sweeping());
    player->transform()->SetPosition({-10, 0.05f, 0});  // two metres behind the guard
    player->ChangeMoveType();
    Frames(3);
    ControlUI* hud = ControlUI::GetInstance();
    ASSERT_TRUE(hud && hud->IsActionOffered() && hud->GetOfferedAction() == EuActionType::eu_act_sneak);
    hud->ClickActionBtn();
    Frame();
    ASSERT_TRUE(player->IsInSneaking());
    EXPECT_FALSE(Sweeping());
    Seconds(3.2f);
    EXPECT_FALSE(player->IsInSneaking());
    EXPECT_TRUE(Sweeping());
}

// Where the sneak camera stands e seconds into its flight, in the victim's frame (t: place, f, r:
// forward and right): 1 m before the victim swinging to his right for bare hands, from behind his
// right shoulder out to his right for the knife, from his front left round to his left rear for the
// baton.
engine::Vector3 FlightPlace(EuWeaponType kind, float e, const engine::Vector3& t, const engine::Vector3& f,
                            const engine::Vector3& r) {
    const engine::Vector3 up(0, 1, 0);
    if (kind == EuWeaponType::eu_bare_handed) {
        const float u = e / 4, v = 1 - u;
        const float b = 3 * u * v * v * std::tan(15 * engine::Mathf::Deg2Rad) +
                        3 * u * u * v * std::tan(30 * engine::Mathf::Deg2Rad) + u * u * u;
        engine::Vector3 p = t + f + r * b;
        p.y = t.y + 1.8f + 0.1f * e;
        return p;
    }
    if (kind == EuWeaponType::eu_knife) {
        const float u = e / 4, v = 1 - u;
        const engine::Vector3 p0 = t + 0.5f * r - f + up, p1 = t + r - f + 1.5f * up,
                              p2 = t + 2 * r - 0.5f * f + 1.5f * up, p3 = t - 0.6f * f + 2 * r + 1.5f * up;
        return v * v * v * p0 + 3 * u * v * v * p1 + 3 * u * u * v * p2 + u * u * u * p3;
    }
    const float u = e / 2, v = 1 - u;
    const engine::Vector3 p0 = t + 2.6f * f - r + 1.7f * up, p2 = t - 2.6f * r - f + 1.7f * up;
    const engine::Vector3 p1 = t + ((p0 + p2) * 0.5f - (t + 0.8f * f)).normalized() * (p0 - t).magnitude();
    return v * v * p0 + 2 * u * v * p1 + u * u * p2;
}

// The sneak camera flies each kind's curve at its own distances from the victim: with our taller
// figures that is a close-up of the victim. The bare-hand flight widens the view from 24 degrees; each
// flight leaves the view as it found it.
TEST_F(SneakInStoryLevelTest, TheSneakViewFliesItsCurveAroundTheVictim) {
    struct Case {
        const char* name;
        EuWeaponType kind;
        void (PlayerMgr::*press)();
    };
    for (const Case& c : {Case{"bare hands", EuWeaponType::eu_bare_handed, &PlayerMgr::SneakBareHand},
                          Case{"knife", EuWeaponType::eu_knife, &PlayerMgr::SneakByKnife},
                          Case{"baton", EuWeaponType::eu_baton, &PlayerMgr::SneakByBaton}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        PlayerMgr* player = PlayerMgr::GetInstance();
        ASSERT_NE(player, nullptr);
        player->transform()->SetPosition({-10, 0.05f, 0});
        player->ChangeMoveType();
        Frames(3);
        ControlUI* hud = ControlUI::GetInstance();
        ASSERT_TRUE(hud && hud->IsActionOffered() && hud->GetOfferedAction() == EuActionType::eu_act_sneak);
        engine::Transform* victim = player->m_oSneakNPC->transform();
        CameraFollow* rig = CameraFollow::GetInstance();
        engine::Camera* cam = engine::Camera::main();
        ASSERT_TRUE(rig && cam);
        const float view = cam->fieldOfView();
        // The knife and baton flights take the victim's place as it was at their start; the bare-hand
        // one follows him.
        const engine::Vector3 t0 = victim->position(), f0 = victim->forward(), r0 = victim->right();
        (player->*c.press)();
        Frame();
        ASSERT_TRUE(rig->IsSneakFollow());
        const float start =
            c.kind == EuWeaponType::eu_baton ? engine::Time::time() : engine::Time::realtimeSinceStartup();
        for (int frames = 0; rig->IsSneakFollow(); Frame(), ++frames) {
            ASSERT_LT(frames, 600) << "the flight never ends";
            const float e = (c.kind == EuWeaponType::eu_baton ? engine::Time::time()
                                                              : engine::Time::realtimeSinceStartup()) -
                            start;
            if (e > 2) continue;  // the bare-hand flight backs away from there on
            const bool follows = c.kind == EuWeaponType::eu_bare_handed;
            const engine::Vector3 want =
                FlightPlace(c.kind, e, follows ? victim->position() : t0, follows ? victim->forward() : f0,
                            follows ? victim->right() : r0);
            const engine::Vector3 at = cam->transform()->position();
            ASSERT_LT((at - want).magnitude(), 0.15f)
                << e << " s in: at (" << at.x << ", " << at.y << ", " << at.z << "), not (" << want.x << ", "
                << want.y << ", " << want.z << ")";
            if (c.kind == EuWeaponType::eu_bare_handed) {
                EXPECT_NEAR(cam->fieldOfView(), 24 + 6 * e, 0.5f);
            }
        }
        EXPECT_FLOAT_EQ(cam->fieldOfView(), view);
    }
}

}  // namespace
