/*
 * Drives the shop screen with taps, the back key and timed waits, then reads back page angles, the
 * flip flag, sprites and labels. The ShopTest cases come in through a currency box of the main
 * menu, while ShopBackTest opens the shop by hand to choose the screen it returns to. Waits are
 * measured against the 0.4 s page flip, because the back key is ignored while it runs.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Transform.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/MenuFixture.h"
#include "menus/equip/ShopUI.h"
#include "menus/rewards/VideoAdRewardMgr.h"

namespace {

class ShopTest : public MenuTest {
  protected:
    // The shop over the main menu, opened by the menu's dollar or gold-bar box.
    void OpenFromMenu(bool dollars) {
        EnterMenu();
        Tap(std::string(FIRST) +
            (dollars ? "/ContainerTop/ContainerBanknote" : "/ContainerTop/ContainerDiamond"));
        Seconds(0.4f);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(Top(), "eu_shop_ui");
    }
    static ShopUI* Shop() { return ShopUI::GetInstance(); }
    // Degrees about x of a page: 0 faces the player, 90 is edge-on.
    static float PageTurn(const char* page) {
        return Find(std::string(SHOP) + "/ContainerRight/" + page)->transform()->localEulerAngles().x;
    }
};

TEST_F(ShopTest, OpensOnTheAskedPageAndFlipsToTheOtherInFourTenths) {
    OpenFromMenu(true);
    EXPECT_FALSE(Shop()->m_bExecuteDraw);  // already the page on show: no flip
    EXPECT_NEAR(PageTurn("DollarWidget"), 0, 0.01f);
    EXPECT_NEAR(PageTurn("DiamondWidget"), 90, 0.01f);

    Tap(std::string(SHOP) + "/ContainerDiamond");
    EXPECT_TRUE(Shop()->m_bExecuteDraw);
    // Half of the flip: the outgoing page is just edge-on. The next 0.25 s bring the total to 0.45
    // s, past the end.
    Seconds(0.2f);
    EXPECT_NEAR(PageTurn("DollarWidget"), 90, 0.5f);
    Seconds(0.25f);
    EXPECT_FALSE(Shop()->m_bExecuteDraw);
    EXPECT_NEAR(PageTurn("DiamondWidget"), 0, 0.01f);
    EXPECT_FALSE(Shop()->m_bShowDollarWidget);
}

TEST_F(ShopTest, BackDuringAFlipDoesNothingAndAfterItReturnsToTheMenu) {
    OpenFromMenu(false);  // flips from the dollar page
    ASSERT_TRUE(Shop()->m_bExecuteDraw);
    BackKey();
    Seconds(0.5f);
    EXPECT_EQ(Top(), "eu_shop_ui");
    BackKey();
    Seconds(0.4f);
    EXPECT_EQ(Top(), "eu_first_ui");
    EXPECT_FALSE(Shown(SHOP));
    EXPECT_TRUE(Shown("UIRoot/DisplayRolerPanel(Clone)"));
}

struct BackCase {
    EuUIType backUI;
    const char* top;
};

class ShopBackTest : public ShopTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(ShopBackTest, ClosingReopensTheScreenThatOpenedIt) {
    const BackCase c = GetParam();
    EnterMenu();
    // The menu is hidden and the shop opened by hand so that c.backUI can be passed in; the shop
    // must be active before Shop() is used.
    Mgr()->InactiveFirstUI();
    Mgr()->ActiveShopUI();
    Shop()->SetShowWidgetUI(c.backUI, true);
    Seconds(0.4f);
    Tap(std::string(SHOP) + "/ContainerLeft/ContainerBackBtn");
    Seconds(0.4f);
    EXPECT_EQ(Top(), c.top);
    EXPECT_FALSE(Shown(SHOP));
}

// Opened from a screen left open beneath it (the revive screen in a level), the shop only closes.
INSTANTIATE_TEST_SUITE_P(Openers, ShopBackTest,
                         ::testing::Values(BackCase{EuUIType::eu_first_ui, "eu_first_ui"},
                                           BackCase{EuUIType::eu_select_level_ui, "eu_select_level_ui"},
                                           BackCase{EuUIType::eu_skill_ui, "eu_skill_ui"},
                                           BackCase{EuUIType::eu_reward_ui, "eu_reward_ui"},
                                           BackCase{EuUIType::eu_revive_ui, "eu_revive_ui"}));

TEST_F(ShopTest, TheBackgroundLetsTheMenuShowThroughButHidesALevel) {
    OpenFromMenu(true);
    EXPECT_FLOAT_EQ(Sprite(std::string(SHOP) + "/SpriteBG")->alpha(), 0);
    LoadScene("DormitoryScene");
    Mgr()->ActiveShopUI();
    EXPECT_FLOAT_EQ(Sprite(SHOP + std::string("/SpriteBG"))->alpha(), 1);
}

TEST_F(ShopTest, TheLabelsFollowTheCurrencies) {
    OpenFromMenu(true);
    // Set while the shop is open: the labels must change without reopening it.
    Store()->SetGoldBar(250);
    Store()->SetDollar(99);
    EXPECT_EQ(Text(std::string(SHOP) + "/ContainerDiamond/Label"), "250");
    EXPECT_EQ(Text(std::string(SHOP) + "/ContainerBanknote/Label"), "99");
}

TEST_F(ShopTest, TheGoldBarVideoHidesOnceTodaysBonusesAreTaken) {
    VideoAdRewardMgr::ResetInstance();
    // At a count of 6 the gold-bar page offers no more videos. It is set before the shop opens,
    // and the reset at the end keeps it from later tests.
    VideoAdRewardMgr::GetInstance()->SetStepVideoAdClickTimes(6);
    OpenFromMenu(false);
    Seconds(0.5f);
    const std::string video = std::string(SHOP) + "/ContainerLeft/SpriteVideoAd";
    EXPECT_FALSE(Sprite(video)->enabled());
    // The dollar page still has its video, so the same sprite is back right after the tap, before
    // the flip ends.
    Tap(std::string(SHOP) + "/ContainerBanknote");
    EXPECT_TRUE(Sprite(video)->enabled());
    VideoAdRewardMgr::ResetInstance();
}

// A screen destroyed with its scene hears no more currency changes.
TEST_F(ShopTest, ScreensOfAnUnloadedSceneLeaveTheCurrencyEvent) {
    OpenFromMenu(true);
    // Shows that there were listeners to lose, so that the zero below means something.
    EXPECT_GT(Store()->UpdateCurrencyHandler.Count(), 0);
    LoadScene("DormitoryScene");
    EXPECT_EQ(Store()->UpdateCurrencyHandler.Count(), 0);
    Store()->SetDollar(5);
    Store()->SetGoldBar(5);
}

}  // namespace
