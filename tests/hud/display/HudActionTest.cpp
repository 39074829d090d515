#include <gtest/gtest.h>

#include <string>

#include "engine/core/Probes.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "hud/HudFixture.h"
#include "npc/ai/AIController.h"

using HudActionTest = ControlUITest;

// Each action shows its icon on the button; a value off the table shows none.
TEST_F(HudActionTest, ActionIconsFollowTheOfferedAction) {
    struct Case {
        EuActionType type;
        const char* icon;
    };
    const Case cases[] = {{EuActionType::eu_act_sneak, "Game_CiSha"},
                          {EuActionType::eu_act_brake, "KaiJiGuan"},
                          {EuActionType::eu_act_smallgame, "Game_xiaoYouXi"},
                          {EuActionType::eu_act_use_card, "Game_xiaoYouXi4"},
                          {EuActionType::eu_act_use_mappaper, "Game_xiaoYouXi3"},
                          {static_cast<EuActionType>(12), ""},
                          {static_cast<EuActionType>(-1), ""}};
    auto* icon = Find(Path("BtnAction/Sprite"))->GetComponent<engine::UISprite>();
    for (const Case& c : cases) {
        hud->ActiveActionBtn(c.type, [] {});
        EXPECT_EQ(icon->spriteName(), c.icon) << static_cast<int>(c.type);
    }
}

// The probe names the offered action; a tap runs it once and withdraws the button, a second tap
// finds nothing; the offerer's own withdrawal empties the probe too.
TEST_F(HudActionTest, ActionRunsOnceAndTheProbeFollowsTheOffer) {
    EXPECT_EQ(engine::Probes::Read("hud_action"), "none");
    int runs = 0;
    hud->ActiveActionBtn(EuActionType::eu_act_opendoor, [&] { ++runs; });
    EXPECT_EQ(engine::Probes::Read("hud_action"), "eu_act_opendoor");
    EXPECT_TRUE(Find(Path("BtnAction"))->activeSelf());
    Tap(Path("BtnAction"));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Find(Path("BtnAction"))->activeSelf());
    EXPECT_EQ(engine::Probes::Read("hud_action"), "none");
    hud->ClickActionBtn();
    EXPECT_EQ(runs, 1);

    hud->ActiveActionBtn(EuActionType::eu_act_talk, [&] { ++runs; });
    hud->ActiveActionBtn(EuActionType::eu_act_smallgame, [&] { runs += 10; });
    EXPECT_EQ(engine::Probes::Read("hud_action"), "eu_act_smallgame") << "the last offer wins";
    hud->InactiveActionBtn();
    EXPECT_EQ(engine::Probes::Read("hud_action"), "none");
    EXPECT_EQ(runs, 1);
}

// The input shield: a duration of 0.001 s or less keeps it until it is hidden; a longer one hides it.
TEST_F(HudActionTest, InputShieldHidesOnlyAfterALongerDuration) {
    engine::GameObject* shield = Find(Path("ShieldOperateWidget"));
    hud->ActiveOperateScreenWidget(true, 0.001f);
    Seconds(1);
    EXPECT_TRUE(shield->activeSelf());
    hud->ActiveOperateScreenWidget(true, 0.5f);
    Seconds(0.7f);
    EXPECT_FALSE(shield->activeSelf());
    hud->ActiveOperateScreenWidget(true, 0.5f);
    hud->ActiveOperateScreenWidget(true, 0);  // a later shield without duration cancels the timed hide
    Seconds(0.7f);
    EXPECT_TRUE(shield->activeSelf());
    hud->InActiveOperateScreenWidget();
    EXPECT_FALSE(shield->activeSelf());
}

// A locked NPC gets the ring under it, green for one that cannot be hit and red otherwise; its death ends the
// lock on the next frame and hides the ring, the target stays remembered, and the ring does not come back for
// a dead one.
TEST_F(HudActionTest, LockShowsTheRingUntilTheTargetDies) {
    auto* npc = engine::GameObject::Create("npc")->AddComponent<AIController>();
    npc->m_fFullHP = 100;
    npc->SetHP(100);
    npc->transform()->SetPosition({3, 0, 4});
    Frame();
    auto ringTexture = [&] {
        auto* renderer = Find("SelectedFlag(Clone)")->GetComponentInChildren<engine::Renderer>();
        return renderer->material()->mainTexture();
    };
    npc->Camp(EuCamp::eu_no_hitted);
    hud->LockAttackNPC(npc);
    EXPECT_EQ(ringTexture(), engine::Resources::Load<engine::Texture>("Texture/xuanZeBiaoJi_green"));
    npc->Camp(EuCamp::eu_active_attack);
    hud->LockAttackNPC(npc);
    EXPECT_EQ(ringTexture(), engine::Resources::Load<engine::Texture>("Texture/xuanZeBiaoJi_red"));
    EXPECT_TRUE(hud->IsLockingTarget());
    EXPECT_TRUE(hud->IsTargetCircleShown());
    EXPECT_NEAR(Find("SelectedFlag(Clone)")->transform()->position().y, 0.05f, 1e-4f);
    Frame();
    EXPECT_TRUE(hud->IsTargetCircleShown());

    npc->SetHP(0);
    Frame();
    EXPECT_FALSE(hud->IsLockingTarget());
    EXPECT_FALSE(hud->IsTargetCircleShown());
    EXPECT_EQ(hud->GetSelectedNPC(), npc);
    hud->ActiveSelectedTargetFlag(true);
    EXPECT_FALSE(hud->IsTargetCircleShown());
}

// The display comes back after a conversation with its input shield down, so its buttons take taps.
TEST_F(HudActionTest, AReopenedDisplayKeepsItsShieldDownAndTakesTheActionTap) {
    mgr->InactiveControlUI();
    mgr->ActiveControlUI();
    Frame();
    engine::Transform* shield = hud->transform()->FindDeep("ShieldOperateWidget");
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->gameObject()->activeSelf());
    int runs = 0;
    hud->ActiveActionBtn(EuActionType::eu_act_opendoor, [&runs] { ++runs; });
    Tap(Path("BtnAction"));
    EXPECT_EQ(runs, 1);
}
