#include <gtest/gtest.h>

#include "characters/player/PlayerMgr.h"
#include "engine/ui/UILabel.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "hud/endscreens/EndScreenFixture.h"
#include "hud/endscreens/ReviveUI.h"
#include "levels/GameMgr.h"
#include "menus/equip/ShopUI.h"

namespace {

constexpr const char* kRevive = "UIRoot/RevivePanel(Clone)";
const std::string kReviveBtn = std::string(kRevive) + "/SpriteBtnRevive";

std::string Text(const std::string& path) {
    std::string why;
    engine::GameObject* go = engine::ScriptHooks::FindByPath(path, &why);
    return go ? go->GetComponent<engine::UILabel>()->text() : "missing " + path;
}

}  // namespace

class ReviveUITest : public EndScreenTest {
  protected:
    // The player has died: the offer opens over the level.
    void Die() {
        mgr->ActiveReviveUI();
        Frame();
    }
    static std::string Digit() { return Text(std::string(kRevive) + "/LabelRemainTime"); }
    static std::string Price() { return Text(kReviveBtn + "/LabelReviveCostCount"); }
};

TEST_F(ReviveUITest, RevivingCostsTenMoreWithEveryOffer) {
    PlayStory(5);
    Data()->SetGoldBar(100);
    Die();
    EXPECT_EQ(Price(), "10");
    Tap(kReviveBtn);
    EXPECT_EQ(Data()->GetGoldBar(), 90);
    EXPECT_FALSE(Find(kRevive)->activeInHierarchy());
    Seconds(4);  // no countdown goes on behind the closed offer
    EXPECT_EQ(mgr->GetUIInstance(EuUIType::eu_failed_ui), nullptr);
    Die();
    EXPECT_EQ(Price(), "20");
    Tap(kReviveBtn);
    EXPECT_EQ(Data()->GetGoldBar(), 70);
}

// The countdown shows 3, 2, 1 and ends the level without taking gold bars: a story level on the
// failed screen, a survival run on the success screen.
TEST_F(ReviveUITest, CountdownEndsTheLevel) {
    struct Case {
        bool story;
        EuUIType end;
    };
    const Case cases[] = {{true, EuUIType::eu_failed_ui}, {false, EuUIType::eu_success_ui}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        if (c.story)
            PlayStory(5);
        else
            PlaySurvival(10);
        Data()->SetGoldBar(100);
        Die();
        std::vector<std::string> digits{Digit()};
        for (int f = 0; f < 60 * 4 && Find(kRevive)->activeInHierarchy(); ++f) {
            Frame();
            if (Find(kRevive)->activeInHierarchy() && Digit() != digits.back()) digits.push_back(Digit());
        }
        EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1"}));
        EXPECT_FALSE(Find(kRevive)->activeInHierarchy());
        Frames(2);  // the level-end sequence opens its screen on its next step
        EXPECT_NE(mgr->GetUIInstance(c.end), nullptr);
        EXPECT_EQ(Data()->GetGoldBar(), 100);
    }
}

// Too few gold bars open the shop over the offer; its countdown stands still while the shop is on top,
// the shop's own buttons answer a finger, and its back button hands the offer back with the countdown
// running again.
TEST_F(ReviveUITest, ShopOnTopHoldsTheCountdownUntilItsBackButton) {
    constexpr const char* kShop = "UIRoot/ShopPanel(Clone)";
    PlayStory(5);
    Data()->SetGoldBar(0);
    Die();
    Seconds(1.5f);
    ASSERT_EQ(Digit(), "2");
    Tap(kReviveBtn);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_shop_ui);
    Seconds(0.5f);
    ShopUI* shop = ShopUI::GetInstance();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->m_bShowDollarWidget);
    Tap(std::string(kShop) + "/ContainerBanknote");
    EXPECT_TRUE(shop->m_bShowDollarWidget) << "the shop's page buttons answer over the offer";
    Seconds(5);
    EXPECT_EQ(Digit(), "2");
    EXPECT_TRUE(Find(kRevive)->activeInHierarchy());
    Tap(std::string(kShop) + "/ContainerLeft/ContainerBackBtn");
    Seconds(0.5f);
    EXPECT_FALSE(Find(kShop)->activeInHierarchy());
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_revive_ui);
    Seconds(1.2f);
    EXPECT_EQ(Digit(), "1") << "the countdown goes on";
    Seconds(2);
    EXPECT_FALSE(Find(kRevive)->activeInHierarchy());
    EXPECT_NE(mgr->GetUIInstance(EuUIType::eu_failed_ui), nullptr);
}

// Over the display: paying brings the player back to full health and clears the alarm with its pending
// police call; the countdown running out ends the level through the display's level end.
TEST_F(ReviveUITest, PayingRevivesThePlayerAndTheDisplay) {
    PlayStory(5);
    Data()->SetGoldBar(100);
    mgr->ActiveControlUI();
    Frame();
    ControlUI* hud = ControlUI::GetInstance();
    ASSERT_NE(hud, nullptr);
    auto* player = engine::GameObject::Create("Player")->AddComponent<PlayerMgr>();
    Frame();
    ASSERT_GT(player->m_fFullHP, 0);
    player->SetHP(0);
    hud->TriggerMonitorAlarm(1);
    Die();
    Tap(kReviveBtn);
    EXPECT_EQ(player->GetHP(), player->m_fFullHP);
    EXPECT_FALSE(hud->IsAlarmShown());
    Seconds(1.5f);
    EXPECT_FALSE(level->GetTriggerMonitor());

    Die();
    Seconds(3.5f);
    EXPECT_NE(mgr->GetUIInstance(EuUIType::eu_failed_ui), nullptr);
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_end);
}
