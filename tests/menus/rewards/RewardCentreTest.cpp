// The reward centre as a screen: its tabs, their hint marks, the counters, the video button of the
// lucky draw and the ways out.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/equip/ShopUI.h"
#include "menus/rewards/DailyTaskProgressMgr.h"
#include "menus/rewards/RaffleUI.h"
#include "menus/rewards/RewardFixture.h"
#include "menus/rewards/SignInUI.h"

namespace {

using Tab = RewardUI::EuTabType;

// Drives the centre through its panel's widget paths and reads the outcome from labels, positions
// and the top screen.
class RewardCentreTest : public RewardTest {
  protected:
    static engine::GameObject* TabWidget(const char* name) {
        return Find(std::string(PANEL) + "/ContainerDown/" + name);
    }
    static std::string Label(const std::string& path) {
        return Find(std::string(PANEL) + "/" + path)->GetComponent<engine::UILabel>()->text();
    }
    // Reads the sprite's enabled flag: the button object exists on every tab tested here, and only
    // its sprite is switched.
    static bool VideoButtonShown(RewardUI* reward) {
        auto* sprite = reward->GetVideoAdButton()->GetComponent<engine::UISprite>();
        return sprite->enabled();
    }
};

// The cases differ only in what they do to the stores before the centre opens; the four flags are
// the marks expected on its tabs.
TEST_F(RewardCentreTest, EachTabsHintMarkTellsWhetherSomethingWaitsThere) {
    struct Case {
        const char* what;
        std::function<void()> make;
        bool daily, achievement, lucky, signin;
    };
    for (const Case& c : {
             // A new day brings one free draw and an open sign-in, so two marks show without any
             // play.
             Case{"a fresh day", [] {}, false, false, true, true},
             Case{"all used up",
                  [] {
                      Data()->SetUseDollarFreeRaffleTimes(0);
                      Data()->SaveSignData();
                  },
                  false, false, false, false},
             Case{"ten kills",
                  [] {
                      // Total kills and today's kills are kept in separate stores, so both are
                      // set: the first completes an achievement, the second a daily task.
                      Data()->SetKillNPCCount(10);
                      Data()->m_oDailyTaskMgr->SetKillNPCCount(10);
                  },
                  true, true, true, true},
         }) {
        // Each case gets its own fixture cycle. GoogleTest also calls SetUp before this body and
        // TearDown after it, so the fixture has to bear two calls of either in a row.
        SetUp();
        Restart();
        // Runs after the restart, so it changes the stores the screen will read, and before the
        // opening, so the marks are first seen with the change in place.
        c.make();
        RewardUI* reward = OpenRewardCentre();
        EXPECT_EQ(HintShown(reward, Tab::eu_dailytask), c.daily) << c.what;
        EXPECT_EQ(HintShown(reward, Tab::eu_achievement), c.achievement) << c.what;
        EXPECT_EQ(HintShown(reward, Tab::eu_luckydraw), c.lucky) << c.what;
        EXPECT_EQ(HintShown(reward, Tab::eu_signin), c.signin) << c.what;
        TearDown();
    }
}

TEST_F(RewardCentreTest, ANewCentreShowsAchievementsAndTabsFadeInWhereTheyAreChosen) {
    RewardUI* reward = OpenRewardCentre();
    EXPECT_EQ(reward->GetCurTabType(), Tab::eu_achievement);
    EXPECT_EQ(TabWidget("ContainerAchievement")->transform()->localPosition(), engine::Vector3(0, 0, 0));
    // A tab that is not chosen is parked 700 units to the side.
    EXPECT_EQ(TabWidget("SignInWidget")->transform()->localPosition(), engine::Vector3(700, 0, 0));

    // The launch's way in: the sign-in tab fades in, the achievements move aside.
    reward->ShiftTab(Tab::eu_signin, false, true);
    // No frame has run since the call: the old tab leaves at once, while the new one starts
    // invisible and needs time to fade in.
    EXPECT_EQ(TabWidget("ContainerAchievement")->transform()->localPosition(), engine::Vector3(700, 0, 0));
    EXPECT_LT(TabWidget("SignInWidget")->GetComponent<engine::UIWidget>()->alpha(), 0.01f);
    Seconds(0.3f);
    // Compares a distance and not exact coordinates, so a tiny rest from the movement does not
    // matter.
    EXPECT_LT(
        (TabWidget("SignInWidget")->transform()->localPosition() - engine::Vector3(0, 0, 0)).magnitude(),
        0.01f);
    EXPECT_FLOAT_EQ(TabWidget("SignInWidget")->GetComponent<engine::UIWidget>()->alpha(), 1);
    EXPECT_EQ(Find(std::string(PANEL) + "/ContainerDown/SpriteSignin")
                  ->GetComponent<engine::UISprite>()
                  ->spriteName(),
              "yeQianA");

    // The current tab's button only refreshes it; the tab survives hiding and showing.
    TapTab("SpriteSignin");
    EXPECT_EQ(Label("ContainerDown/SignInWidget/LabelCumulativeTimes"), "Cumulative: 0 times");
    Mgr()->InactiveRewardUI();
    OpenRewardCentre();
    // The same RewardUI object is shown again and still holds the chosen tab, so the achievements
    // are a new centre's start only.
    EXPECT_EQ(reward->GetCurTabType(), Tab::eu_signin);
}

TEST_F(RewardCentreTest, TheCountersFollowTheCurrenciesAndLeadToTheShop) {
    OpenRewardCentre();
    EXPECT_EQ(Label("ContainerBanknote/Label"), std::to_string(Data()->GetDollar()));
    // Granted while the screen is open: ids 1, 2 and 3 pay dollars, gold bars and experience, and
    // the labels must follow without reopening.
    SignInUI::SaveRewardData(1, 250, false);
    SignInUI::SaveRewardData(2, 3, false);
    SignInUI::SaveRewardData(3, 40, false);
    EXPECT_EQ(Label("ContainerBanknote/Label"), std::to_string(Data()->GetDollar()));
    // The bare 3 also relies on the player starting without gold bars.
    EXPECT_EQ(Label("ContainerDiamond/Label"), "3");
    Seconds(0.5f);
    Tap(std::string(PANEL) + "/ContainerBanknote");
    Seconds(0.4f);
    EXPECT_EQ(TopScreen(), "eu_shop_ui");
    EXPECT_EQ(ShopUI::GetInstance()->GetBackUI(), EuUIType::eu_reward_ui)
        << "closing the shop comes back here";
    EXPECT_FALSE(Find(PANEL)->activeInHierarchy());
}

TEST_F(RewardCentreTest, BackLeavesForTheMainMenuUnlessARaffleSpins) {
    // A free draw makes sure the spin can start whatever the player's dollars are.
    Data()->SetUseDollarFreeRaffleTimes(1);
    OpenRewardCentre();
    TapTab("SpriteLuckyDraw");
    Tap(std::string(PANEL) + "/ContainerDown/RaffleWidget/SpriteStart");
    // Without a running spin the back key would leave, and the checks below would test something
    // else.
    ASSERT_TRUE(RewardUI::GetInstance()->GetRaffleUI()->IsRaffling());
    BackKey();
    Seconds(0.5f);
    EXPECT_EQ(TopScreen(), "eu_reward_ui");
    // Long enough for the whole spin and its prize display, after which the same key must work.
    Seconds(8);
    BackKey();
    Seconds(0.5f);
    EXPECT_EQ(TopScreen(), "eu_first_ui");
    EXPECT_FALSE(Find(PANEL)->activeInHierarchy());
}

TEST_F(RewardCentreTest, TheLuckyDrawsVideoButtonFollowsTheModeAndTheDaysLimit) {
    RewardUI* reward = OpenRewardCentre();
    // The button exists from the start, although the achievements tab keeps it hidden.
    ASSERT_NE(reward->GetVideoAdButton(), nullptr);
    EXPECT_FALSE(VideoButtonShown(reward)) << "only the lucky draw has one";
    TapTab("SpriteLuckyDraw");
    EXPECT_TRUE(VideoButtonShown(reward));
    // Set before the mode is switched, since the switch decides anew whether the button shows. Six
    // clicks use up the gold-bar videos but leave the dollar mode's button alone.
    VideoAdRewardMgr::GetInstance()->SetStepVideoAdClickTimes(6);
    Tap(std::string(PANEL) + "/ContainerDown/RaffleWidget/SpriteDiamond");
    EXPECT_FALSE(VideoButtonShown(reward)) << "no gold-bar videos left today";
    Tap(std::string(PANEL) + "/ContainerDown/RaffleWidget/SpriteDollar");
    EXPECT_TRUE(VideoButtonShown(reward));
    // The dollar raffle's video pays 200 dollars through the dialog.
    Platform::g_bAdIsReady = true;
    const int dollars = Data()->GetDollar();
    // Starts the video directly instead of tapping the button; the next call plays the platform's
    // part and reports that it was watched to the end.
    UILogic::PlayVideoAd(EuUIOfVideoAd::eu_dollar_raffle_ui);
    Platform::GetInstance()->VideoClosed("complete");
    // Gives the reward dialog time to appear before its OK button is tapped.
    Frames(2);
    Tap("UIRoot/VideoAdRewardPanel(Clone)/SpriteOK");
    EXPECT_EQ(Data()->GetDollar(), dollars + 200);
    EXPECT_EQ(TopScreen(), "eu_reward_ui");
}

}  // namespace
