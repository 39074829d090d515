// The sign-in calendar driven by taps on its day cells, over start-ups on chosen dates.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/rewards/RewardFixture.h"
#include "menus/rewards/SignInTable.h"
#include "menus/rewards/SignInUI.h"
#include "menus/rewards/SigninItem.h"
#include "support/TutorialOverlay.h"

namespace {

int64_t SecondsOf(const char* date) {
    return engine::DateTime::Parse(date)->ToSeconds();
}

class SignInTest : public RewardTest {
  protected:
    // A start-up on `today` after `signed` claims this month, the last one on `lastSign`.
    GameDataMgr* StartWith(int signedDays, const char* lastSign, const char* today) {
        engine::Prefs::SetInt("signinTimes", signedDays);
        engine::Prefs::SetString("lastSignTime", std::to_string(SecondsOf(lastSign)));
        SetDate(today);
        return Restart();
    }
    SignInUI* OpenSignIn() {
        RewardUI* reward = OpenRewardCentre();
        TapTab("SpriteSignin");
        return reward->GetSignInUI();
    }
    static std::string Cell(int i) {
        return std::string(PANEL) + "/ContainerDown/SignInWidget/ScrollView/Grid/SignInItem" +
               std::to_string(i);
    }
    static bool Shown(engine::UISprite* sprite) {
        return sprite && sprite->gameObject()->activeInHierarchy();
    }
    static engine::GameObject* Marker() {
        return RewardUI::GetInstance()->GetSignInUI()->GetSelectedFlag()->gameObject();
    }
    static const SignInTable::SignDataItem* Day(int i) { return Data()->m_oSignInDataTable->Item(i); }
};

TEST_F(SignInTest, TheFirstDayOfAMonthIsClaimedOnItsCellOnce) {
    GameDataMgr* data = StartWith(0, "2026-12-20", "2027-01-05T10:00:00");
    ASSERT_FALSE(data->IsSignComplete());
    SignInUI* tab = OpenSignIn();
    RewardUI* reward = RewardUI::GetInstance();
    EXPECT_TRUE(HintShown(reward, RewardUI::EuTabType::eu_signin));
    // Cell 0 open and marked, the rest covered, nothing claimed.
    EXPECT_FALSE(Shown(tab->GetSigninItem(0)->GetBlackShell()));
    EXPECT_EQ(Marker()->transform()->parent(), tab->GetSigninItem(0)->transform());
    EXPECT_TRUE(Marker()->activeInHierarchy());
    for (int i = 1; i < SignInUI::SIGNIN_ITEM_COUNT; ++i) {
        EXPECT_TRUE(Shown(tab->GetSigninItem(i)->GetBlackShell())) << i;
        EXPECT_FALSE(Shown(tab->GetSigninItem(i)->GetClaimFlag())) << i;
    }
    ASSERT_EQ(Day(0)->m_iRewardType, 1);
    const int dollars = data->GetDollar();
    Tap(Cell(0));
    EXPECT_EQ(data->GetDollar(), dollars + Day(0)->m_iRewardCount);
    EXPECT_EQ(engine::Prefs::GetInt("signinTimes"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("todaySignFlag"), 1);
    EXPECT_FALSE(engine::Prefs::dirty()) << "the claim is flushed";
    EXPECT_TRUE(Shown(tab->GetSigninItem(0)->GetClaimFlag()));
    EXPECT_FALSE(Marker()->activeInHierarchy());
    EXPECT_FALSE(HintShown(reward, RewardUI::EuTabType::eu_signin));

    // A second tap explains the reward and grants nothing.
    Tap(Cell(0));
    EXPECT_EQ(TopScreen(), "eu_prompt_prop_ui");
    EXPECT_EQ(data->GetDollar(), dollars + Day(0)->m_iRewardCount);
    EXPECT_EQ(data->GetHaveSignedDays(), 1);
}

TEST_F(SignInTest, ALaterDayOpensTheCellAfterTheSignedOnes) {
    GameDataMgr* data = StartWith(3, "2027-01-04T21:00:00", "2027-01-05T08:00:00");
    SignInUI* tab = OpenSignIn();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Shown(tab->GetSigninItem(i)->GetClaimFlag())) << i;
    EXPECT_EQ(Marker()->transform()->parent(), tab->GetSigninItem(3)->transform());
    const int before =
        data->GetEquipItemCount(data->m_oEquipInfoDataTable->FindEquipmentIndex(Day(3)->m_iRewardType));
    Tap(Cell(4));  // not today's: explained only
    EXPECT_EQ(data->GetHaveSignedDays(), 3);
    Mgr()->InactivePromptPropUI();
    Tap(Cell(3));
    EXPECT_EQ(data->GetHaveSignedDays(), 4);
    EXPECT_EQ(data->GetEquipItemCount(data->m_oEquipInfoDataTable->FindEquipmentIndex(Day(3)->m_iRewardType)),
              before + SignInUI::GetTypeCount(Day(3)->m_iRewardType, Day(3)->m_iRewardCount));
}

// Only the month number decides: the same month a year later keeps its count.
TEST_F(SignInTest, ANewMonthStartsTheCalendarAgain) {
    struct Case {
        const char* lastSign;
        const char* today;
        bool signedToday;
        int signedDays;
    };
    for (Case c : {Case{"2027-01-31T22:00:00", "2027-02-01T07:00:00", false, 0},    // month change
                   Case{"2026-01-20T10:00:00", "2027-01-05T10:00:00", false, 7},    // same month, next year
                   Case{"2027-01-04T10:00:00", "2027-01-05T10:00:00", false, 7},    // next day, same month
                   Case{"2027-01-05T07:00:00", "2027-01-05T23:00:00", true, 7}}) {  // same day
        GameDataMgr* data = StartWith(7, c.lastSign, c.today);
        EXPECT_EQ(data->IsSignComplete(), c.signedToday) << c.lastSign << " " << c.today;
        EXPECT_EQ(data->GetHaveSignedDays(), c.signedDays) << c.lastSign << " " << c.today;
    }
}

TEST_F(SignInTest, PastTheLastCellTodayStaysOpenWithNothingToClaim) {
    // Twenty signed days fill the calendar, but the month is not complete before thirty: the day is
    // unsigned, the hint stays lit, every cell shows its claimed mark and a tap only explains.
    GameDataMgr* data = StartWith(20, "2027-01-24T10:00:00", "2027-01-25T10:00:00");
    EXPECT_FALSE(data->IsSignComplete());
    SignInUI* tab = OpenSignIn();
    EXPECT_TRUE(HintShown(RewardUI::GetInstance(), RewardUI::EuTabType::eu_signin));
    EXPECT_FALSE(Marker()->activeInHierarchy());
    for (int i = 0; i < SignInUI::SIGNIN_ITEM_COUNT; ++i) {
        EXPECT_TRUE(Shown(tab->GetSigninItem(i)->GetClaimFlag())) << i;
        EXPECT_FALSE(Shown(tab->GetSigninItem(i)->GetBlackShell())) << i;
    }
    const int dollars = data->GetDollar();
    Tap(Cell(19));
    EXPECT_EQ(TopScreen(), "eu_prompt_prop_ui");
    EXPECT_EQ(data->GetHaveSignedDays(), 20);
    EXPECT_EQ(data->GetDollar(), dollars);
    EXPECT_FALSE(data->IsSignComplete());
}

TEST_F(SignInTest, TheMarkerGoesOnlyOnACellThatExists) {
    // A stored count past the calendar (an older build allowed up to 30) with today signed.
    engine::Prefs::SetInt("todaySignFlag", 1);
    GameDataMgr* data = StartWith(25, "2027-01-25T08:00:00", "2027-01-25T10:00:00");
    ASSERT_TRUE(data->IsSignComplete());
    SignInUI* tab = OpenSignIn();
    engine::GameObject* marker = Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->activeInHierarchy());
    for (int i = 0; i < SignInUI::SIGNIN_ITEM_COUNT; ++i) {
        EXPECT_TRUE(Shown(tab->GetSigninItem(i)->GetClaimFlag())) << i;
        EXPECT_FALSE(Shown(tab->GetSigninItem(i)->GetBlackShell())) << i;
    }
}

TEST_F(SignInTest, AnOwnedLevelledItemGivesWayToItsBackupPair) {
    // Find the first day whose main pair is a levelled item with a backup.
    int day = -1;
    for (int i = 0; i < SignInUI::SIGNIN_ITEM_COUNT && day < 0; ++i) {
        const auto* info = Data()->m_oEquipInfoDataTable->FindEquipInfo(Day(i)->m_iRewardType);
        if (info && info->m_iMaxLevel != 0 && Day(i)->m_iBackupRewardType != 0) day = i;
    }
    ASSERT_GE(day, 0);
    const int item = Day(day)->m_iRewardType;
    SignInUI::SaveRewardData(item, 1, false);  // owned, not by sign-in
    GameDataMgr* data = StartWith(day, "2027-01-04T10:00:00", "2027-01-05T10:00:00");
    SignInUI* tab = OpenSignIn();
    SigninItem* cell = tab->GetSigninItem(day);
    EXPECT_TRUE(cell->IsBackupData());
    EXPECT_EQ(cell->GetCountLabel()->text(),
              "x" + std::to_string(SignInUI::GetTypeCount(Day(day)->m_iBackupRewardType,
                                                          Day(day)->m_iBackupRewardCount)));
    const int level = data->GetEquipLevel(data->m_oEquipInfoDataTable->FindEquipmentIndex(item));
    Tap(Cell(day));
    EXPECT_EQ(data->GetHaveSignedDays(), day + 1);
    EXPECT_EQ(data->GetEquipLevel(data->m_oEquipInfoDataTable->FindEquipmentIndex(item)), level)
        << "the backup pair is granted, not the item";

    // Received by sign-in this month, the item itself keeps showing on its day.
    data->SaveEquipSignedTime(item);
    Mgr()->InactiveRewardUI();
    OpenRewardCentre();
    EXPECT_FALSE(tab->GetSigninItem(day)->IsBackupData());
}

TEST_F(SignInTest, WithoutNetworkTodaysCellAsksForItAndStaysOpen) {
    GameDataMgr* data = StartWith(2, "2027-01-04T10:00:00", "2027-01-05T10:00:00");
    OpenSignIn();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Tap(Cell(2));
    EXPECT_EQ(TopScreen(), "eu_prompt_ui");
    EXPECT_EQ(data->GetHaveSignedDays(), 2);
    EXPECT_FALSE(data->IsSignComplete());
}

TEST_F(SignInTest, TheGuidePointsAtTheFirstDayOnceAndItsTapClaimsIt) {
    GameDataMgr* data = StartWith(0, "2026-12-20", "2027-01-05T10:00:00");
    RewardUI* reward = OpenRewardCentre(RewardUI::EuTabType::eu_signin);
    ASSERT_TRUE(reward->m_bShowGuide);
    ASSERT_TRUE(Find("UIRoot/TutorialPanel(Clone)")->activeInHierarchy());
    EXPECT_EQ(cellblock_test::TutorialHint(), "Remember to claim the sign-in bonus every day.");
    BackKey();  // ignored while the guide shows
    Seconds(0.5f);
    EXPECT_TRUE(Find(PANEL)->activeInHierarchy());
    const int dollars = data->GetDollar();
    Tap("UIRoot/TutorialPanel(Clone)/SpriteBg");
    EXPECT_EQ(data->GetHaveSignedDays(), 1) << "the guide's tap is the first day's";
    EXPECT_EQ(data->GetDollar(), dollars + Day(0)->m_iRewardCount);
    EXPECT_FALSE(reward->m_bShowGuide);
    EXPECT_FALSE(Find("UIRoot/TutorialPanel(Clone)")->activeInHierarchy());
    EXPECT_TRUE(GuideProgressMgr::GetInstance()->IsFinishSigninGuide());

    // The overlay, opened again for a later lesson, shows nothing of this one: no hint, no day cell.
    Mgr()->ActiveTutorialUI();
    Frames(1);
    engine::GameObject* overlay = Find("UIRoot/TutorialPanel(Clone)");
    ASSERT_TRUE(overlay->activeInHierarchy());
    EXPECT_FALSE(Find("UIRoot/TutorialPanel(Clone)/LabelHint")->GetComponent<engine::UILabel>()->enabled())
        << "the sign-in hint stayed";
    EXPECT_TRUE(overlay->GetComponentsInChildren<SigninItem>(true).empty()) << "the day's picture stayed";
    Mgr()->InactiveTutorialUI();

    // Never again, even on the sign-in tab of a new reward centre.
    Mgr()->InactiveRewardUI();
    engine::Destroy(Find(PANEL));
    Frames(1);
    OpenRewardCentre(RewardUI::EuTabType::eu_signin);
    EXPECT_FALSE(RewardUI::GetInstance()->m_bShowGuide);
}

}  // namespace
