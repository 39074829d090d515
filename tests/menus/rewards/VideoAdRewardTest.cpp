// Video bonuses: the dialog after a watched video, the day's gold-bar limit, the reset on a new date
// and the look of the registered video buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "foundation/screens/UILogic.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/rewards/RewardFixture.h"
#include "menus/rewards/VideoAdRewardUI.h"

namespace {

using Kind = EuUIOfVideoAd;

class VideoAdRewardTest : public RewardTest {
  protected:
    static constexpr const char* DIALOG = "UIRoot/VideoAdRewardPanel(Clone)";

    void SetUp() override {
        RewardTest::SetUp();
        MakeUIRoot();
        engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
    }
    // A video asked for by a screen and watched to its end: the dialog opens.
    static void WatchVideoFor(Kind kind) {
        Platform::g_bAdIsReady = true;
        UILogic::PlayVideoAd(kind);
        Platform::GetInstance()->VideoClosed("complete");
        Frames(2);
    }
    static std::string DialogText() {
        return Find(std::string(DIALOG) + "/LabelContent")->GetComponent<engine::UILabel>()->text();
    }
    static std::string DialogIcon() {
        return Find(std::string(DIALOG) + "/SpriteIcon")->GetComponent<engine::UISprite>()->spriteName();
    }
    static engine::UISprite* Button(const char* name) {
        return engine::UITools::AddWidget<engine::UISprite>(Find("UIRoot"), 1, name);
    }
};

// Only a video watched to its end opens the dialog; any close makes the next video ready.
TEST_F(VideoAdRewardTest, OnlyACompleteVideoOpensTheDialog) {
    Platform::g_bAdIsReady = false;
    UILogic::PlayVideoAd(Kind::eu_main_ui);
    Platform::GetInstance()->VideoClosed("skipped");
    Frames(2);
    EXPECT_EQ(Find(DIALOG), nullptr);
    EXPECT_TRUE(Platform::g_bAdIsReady);
    WatchVideoFor(Kind::eu_main_ui);
    ASSERT_NE(Find(DIALOG), nullptr);
    EXPECT_TRUE(Find(DIALOG)->activeInHierarchy());
}

TEST_F(VideoAdRewardTest, BonusesFollowTheAskingScreenAndTheDaysGoldBarLimit) {
    struct Case {
        Kind kind;
        int countBefore;
        const char* icon;
        int gold;
        int dollars;
        int countAfter;
        const char* back;
    };
    for (Case c : {Case{Kind::eu_main_ui, 5, "diamonds2", 2, 0, 6, "eu_first_ui"},  // the 6th still pays gold
                   Case{Kind::eu_main_ui, 6, "dollar2", 0, 200, 6, "eu_first_ui"},  // the 7th pays dollars
                   Case{Kind::eu_failed_ui, 6, "dollar2", 0, 200, 6, "eu_failed_ui"},
                   Case{Kind::eu_select_level_ui, 0, "diamonds2", 2, 0, 1, "eu_select_level_ui"},
                   Case{Kind::eu_dollar_raffle_ui, 2, "dollar2", 0, 200, 2, "eu_reward_ui"},
                   Case{Kind::eu_diamond_raffle_ui, 6, "diamonds2", 2, 0, 7, "eu_reward_ui"},
                   Case{Kind::eu_skill_ui, 0, "dollar2", 0, 200, 0, "eu_skill_ui"}}) {
        VideoAdRewardMgr* videos = VideoAdRewardMgr::GetInstance();
        videos->SetStepVideoAdClickTimes(c.countBefore);
        const int gold = Data()->GetGoldBar();
        const int dollars = Data()->GetDollar();
        WatchVideoFor(c.kind);
        ASSERT_EQ(TopScreen(), "eu_video_ad_ui") << EnumToString(c.kind);
        EXPECT_EQ(DialogIcon(), c.icon) << EnumToString(c.kind);
        EXPECT_EQ(DialogText(), "+" + std::to_string(c.gold ? c.gold : c.dollars));
        EXPECT_EQ(Data()->GetGoldBar(), gold) << "nothing before the dialog closes";
        Tap(std::string(DIALOG) + "/SpriteOK");
        EXPECT_EQ(Data()->GetGoldBar(), gold + c.gold) << EnumToString(c.kind) << " " << c.countBefore;
        EXPECT_EQ(Data()->GetDollar(), dollars + c.dollars) << EnumToString(c.kind) << " " << c.countBefore;
        EXPECT_EQ(videos->GetStepVideoAdClickTimes(), c.countAfter);
        EXPECT_EQ(engine::Prefs::GetInt("stepVideoAdClickTimes"), c.countAfter);
        EXPECT_EQ(TopScreen(), c.back);
    }
}

// A bonus is written with its grant and reaches the saved file with the next flush, such as the focus
// loss of a player leaving the game: the next start has the bonus and the day's count.
TEST_F(VideoAdRewardTest, ABonusIsSavedWithTheNextFlush) {
    const std::filesystem::path file = UseDataFolder() / "prefs.json";
    struct Case {
        Kind kind;
        int dollars, gold, count;
    };
    for (Case c : {Case{Kind::eu_dollar_raffle_ui, 200, 0, 0}, Case{Kind::eu_main_ui, 0, 2, 1}}) {
        SCOPED_TRACE(EnumToString(c.kind));
        ASSERT_TRUE(engine::Prefs::Open(file));
        GameDataMgr* data = Restart();
        const int dollars = data->GetDollar();
        const int gold = data->GetGoldBar();
        const int count = VideoAdRewardMgr::GetInstance()->GetStepVideoAdClickTimes();
        WatchVideoFor(c.kind);
        Tap(std::string(DIALOG) + "/SpriteOK");
        ASSERT_EQ(data->GetDollar(), dollars + c.dollars);
        EXPECT_EQ(engine::Prefs::GetInt("dollar"), dollars + c.dollars);
        EXPECT_TRUE(engine::Prefs::dirty()) << "no flush of its own";

        engine::Engine::SetFocus(false);
        engine::Engine::SetFocus(true);
        ASSERT_TRUE(engine::Prefs::Open(file));  // the next start reads the file alone
        data = Restart();
        EXPECT_EQ(data->GetDollar(), dollars + c.dollars);
        EXPECT_EQ(data->GetGoldBar(), gold + c.gold);
        EXPECT_EQ(VideoAdRewardMgr::GetInstance()->GetStepVideoAdClickTimes(), count + c.count);
    }
}

TEST_F(VideoAdRewardTest, TheCountStartsAgainOnANewDateOnlyAtStartUp) {
    struct Case {
        int storedDay;
        int storedYear;
        const char* today;
        int count;
    };
    for (Case c : {Case{5, 2027, "2027-01-05T20:00:00", 6},     // the same day
                   Case{5, 2027, "2027-01-06T08:00:00", 0},     // the next day
                   Case{5, 2026, "2027-01-05T08:00:00", 0}}) {  // the same day of the year, a year later
        engine::Prefs::SetInt("dayOfYear", c.storedDay);
        engine::Prefs::SetInt("videoAdYear", c.storedYear);
        engine::Prefs::SetInt("stepVideoAdClickTimes", 6);
        SetDate(c.today);
        VideoAdRewardMgr::ResetInstance();
        EXPECT_EQ(VideoAdRewardMgr::GetInstance()->GetStepVideoAdClickTimes(), c.count) << c.today;
        EXPECT_EQ(engine::Prefs::GetInt("stepVideoAdClickTimes"), c.count);
    }
    // A day that begins while the game runs changes nothing until the next start.
    SetDate("2027-01-09T10:00:00");
    EXPECT_EQ(VideoAdRewardMgr::GetInstance()->GetStepVideoAdClickTimes(), 0);
    VideoAdRewardMgr::GetInstance()->SetStepVideoAdClickTimes(6);
    SetDate("2027-01-10T10:00:00");
    EXPECT_FALSE(VideoAdRewardMgr::GetInstance()->IsShowDiamondRewardBtn());
}

TEST_F(VideoAdRewardTest, ButtonsShowReadinessAndTheDaysLimit) {
    VideoAdRewardMgr* videos = VideoAdRewardMgr::GetInstance();
    engine::UISprite* main = Button("MainVideo");
    engine::UISprite* raffle = Button("GoldRaffleVideo");
    videos->ChangeVideoBtnState(main->gameObject(), Kind::eu_main_ui);
    videos->ChangeVideoBtnState(raffle->gameObject(), Kind::eu_diamond_raffle_ui);
    EXPECT_EQ(main->spriteName(), "ShiPinGuangGao_ZuanShiB") << "no video ready";
    EXPECT_FALSE(main->GetComponent<engine::TweenScale>()->enabled()) << "and no pulse";

    Platform::g_bAdIsReady = true;
    Platform::GetInstance()->RefreshVideoBtnState();
    EXPECT_EQ(main->spriteName(), "ShiPinGuangGao_ZuanShi");
    EXPECT_TRUE(main->GetComponent<engine::TweenScale>()->enabled());

    videos->SetStepVideoAdClickTimes(6);
    videos->NotifyChangeBtnState();
    EXPECT_EQ(main->spriteName(), "ShiPinGuangGao_MeiJin") << "past the limit the screen pays dollars";
    EXPECT_FALSE(raffle->enabled()) << "the gold-bar raffle's button is no longer drawn";

    // A button that died is replaced by the next one of its kind.
    engine::Destroy(main->gameObject());
    Frames(1);
    engine::UISprite* again = Button("MainVideoAgain");
    videos->ChangeVideoBtnState(again->gameObject(), Kind::eu_main_ui);
    Platform::g_bAdIsReady = false;
    videos->NotifyChangeBtnState();
    EXPECT_EQ(again->spriteName(), "ShiPinGuangGao_MeiJinB");
}

}  // namespace
