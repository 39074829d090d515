// A sneak kill in a story level: the surveillance camera's sweep stands still while it runs and
// moves on once it is over; the sneak camera keeps both bodies in view.
#include <gtest/gtest.h>

#include "characters/camera/CameraFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/common/Layer.h"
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

// Every frame of the sneak camera's flight, the whole of both bodies lies in its view: with our
// models a path flown as drawn for a smaller figure fills the view with the victim's chest.
TEST_F(SneakInStoryLevelTest, TheSneakViewShowsBothBodies) {
    struct Case {
        const char* kind;
        void (PlayerMgr::*press)();
    };
    const Case cases[] = {{"bare hand", &PlayerMgr::SneakBareHand},
                          {"knife", &PlayerMgr::SneakByKnife},
                          {"baton", &PlayerMgr::SneakByBaton}};
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each kill from the level as it starts: the fixture has built it for the first.
        if (!first) SetUp();
        first = false;
        PlayerMgr* player = PlayerMgr::GetInstance();
        ASSERT_NE(player, nullptr);
        player->transform()->SetPosition({-10, 0.05f, 0});
        player->ChangeMoveType();
        Frames(3);
        ControlUI* hud = ControlUI::GetInstance();
        ASSERT_TRUE(hud && hud->IsActionOffered() && hud->GetOfferedAction() == EuActionType::eu_act_sneak);
        engine::Transform* victim = player->m_oSneakNPC->transform();
        (player->*c.press)();
        CameraFollow* rig = CameraFollow::GetInstance();
        engine::Camera* cam = engine::Camera::main();
        ASSERT_TRUE(rig && cam);
        int frames = 0, outside = 0;
        float worst = 0;
        for (Frame(); rig->IsSneakFollow(); Frame(), ++frames) {
            for (engine::Transform* body : {victim, player->transform()})
                for (engine::Renderer* r : body->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
                    const int layer = r->gameObject()->layer();
                    if (!r->isActiveAndEnabled() || (layer != Layer::CHARACTER && layer != Layer::NPC))
                        continue;
                    const engine::Bounds b = r->bounds();
                    for (int k = 0; k < 8; ++k) {
                        const engine::Vector3 corner((k & 1 ? b.max() : b.min()).x,
                                                     (k & 2 ? b.max() : b.min()).y,
                                                     (k & 4 ? b.max() : b.min()).z);
                        const engine::Vector3 v = cam->WorldToViewportPoint(corner);
                        const float off = std::max({-v.x, v.x - 1, -v.y, v.y - 1});
                        if (off > 0 || v.z <= cam->nearClipPlane()) ++outside;
                        worst = std::max(worst, off);
                    }
                }
            ASSERT_LT(frames, 600) << "the flight never ends";
        }
        EXPECT_GT(frames, 60);
        EXPECT_EQ(outside, 0) << "corners out of view; the worst lay " << worst << " of the view outside it";
    }
}

}  // namespace
