// Achievements: chains shown one link at a time, claimed link by link on the tab, kept across starts.
#include <gtest/gtest.h>

#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/rewards/AchievementDataTable.h"
#include "menus/rewards/AchievementItemInfo.h"
#include "menus/rewards/AchievementProgress.h"
#include "menus/rewards/AchievementUI.h"
#include "menus/rewards/RewardFixture.h"
#include "menus/rewards/SignInUI.h"

namespace {

// A chain of three kill links (the last pays the baton, a levelled item), a single win of level 3,
// a star count and a type nothing measures.
constexpr const char* ACHIEVEMENTS =
    "1>-1>Kill 1>Take down 10 enemies>2>>10>1>100\n"
    "2>1>Kill 2>Take down 50 enemies>2>>50>2>5\n"
    "3>2>Kill 3>Take down 100 enemies>2>>100>102>1\n"
    "4>-1>Level three>Win level 3>1>3>1>4>2\n"
    "5>-1>Stars>Two items at three stars>17>3>2>3>50\n"
    "6>-1>Broken>Measures nothing>99>>1>1>1\n";

class AchievementTest : public RewardTest {
  protected:
    void SetUp() override {
        RewardTest::SetUp();
        UseTables({{"AchievementDataTable", ACHIEVEMENTS}});
    }
    static AchievementProgress* Store() { return Data()->m_oAchievementProgress.get(); }
    // The shown links as ids, in the order shown.
    static std::vector<int> Shown() {
        std::vector<int> ids;
        for (int r = 0; r < Store()->GetDisplayCount(); ++r)
            ids.push_back(Store()->GetAchievementDisplayInfo(r)->m_iID);
        return ids;
    }
    static std::string Claim(int row) {
        return std::string(PANEL) + "/ContainerDown/ContainerAchievement/ScrollView/Grid/Row0" +
               std::to_string(row) + "/SpriteBtnClaim";
    }
    static void Kills(int n) { Data()->SetKillNPCCount(n); }
};

TEST_F(AchievementTest, AChainIsClaimedLinkByLinkInTheSameRow) {
    Kills(60);
    RewardUI* reward = OpenRewardCentre();
    ASSERT_EQ(reward->GetCurTabType(), RewardUI::EuTabType::eu_achievement)
        << "a new reward centre shows these";
    EXPECT_TRUE(HintShown(reward, RewardUI::EuTabType::eu_achievement));
    AchievementUI* tab = reward->GetAchievementUI();
    ASSERT_EQ(tab->GetRowWidgetCount(), 4) << "one row per chain";
    AchievementItemInfo* row = tab->GetRowWidget(0);
    ASSERT_EQ(row->GetDescLabel()->text(), "Take down 10 enemies");
    EXPECT_EQ(engine::Prefs::GetInt("AchieveClaimFlag"), 0);

    const int dollars = Data()->GetDollar();
    Tap(Claim(0));
    EXPECT_EQ(Data()->GetDollar(), dollars + 100);
    EXPECT_EQ(engine::Prefs::GetInt("AchievementClaim0"), 0);
    EXPECT_EQ(engine::Prefs::GetInt("AchieveClaimFlag"), 1) << "the first claim ever sets the flag";
    // The next link takes the row, complete at once: 60 kills passed 50.
    EXPECT_EQ(row->GetDescLabel()->text(), "Take down 50 enemies");
    EXPECT_EQ(row->GetProcessLabel()->text(), "50/50");
    EXPECT_TRUE(row->GetClaimButton()->activeInHierarchy());

    const int gold = Data()->GetGoldBar();
    Tap(Claim(0));
    EXPECT_EQ(Data()->GetGoldBar(), gold + 5);
    EXPECT_EQ(row->GetDescLabel()->text(), "Take down 100 enemies");
    EXPECT_EQ(row->GetProcessLabel()->text(), "60/100");
    EXPECT_FALSE(HintShown(reward, RewardUI::EuTabType::eu_achievement));

    // An incomplete link's button takes no tap; complete, the last link pays and is claimed.
    Tap(Claim(0));
    EXPECT_EQ(row->GetDescLabel()->text(), "Take down 100 enemies");
    Kills(100);
    EXPECT_TRUE(Store()->ClaimReward(0));
    EXPECT_EQ(Data()->GetEquipLevel(Data()->m_oEquipInfoDataTable->FindEquipmentIndex(BATON)), 0);
    EXPECT_TRUE(Store()->GetAchievementDisplayData(0)->m_bEndClaim);

    // A new start shows the last link of the finished chain, as claimed, after the others.
    Mgr()->InactiveRewardUI();
    Restart();
    Store()->SortAchievementItems();
    EXPECT_EQ(Shown(), (std::vector<int>{4, 5, 6, 3}));
    EXPECT_TRUE(Store()->GetAchievementDisplayData(3)->m_bEndClaim);
}

TEST_F(AchievementTest, EachChainShowsItsFirstOpenLinkAtStartUp) {
    EXPECT_EQ(Shown(), (std::vector<int>{1, 4, 5, 6}));
    engine::Prefs::SetInt("AchievementClaim0", 0);
    engine::Prefs::SetInt("AchievementClaim3", 0);  // the single, claimed: still shown
    Restart();
    Store()->SortAchievementItems();
    EXPECT_EQ(Shown(), (std::vector<int>{2, 5, 6, 4}));
}

TEST_F(AchievementTest, CompleteLinksSortFirstAndEachTypeMeasuresItsValue) {
    // Level 3 won, two items at three stars or more: both complete; the kill link in progress.
    Data()->SaveLevelData(2, 0, 0);
    for (int id : {101, 401}) SignInUI::SaveRewardData(id, 4, false);  // unowned -1 + 4 = level 3
    Kills(3);
    Store()->SortAchievementItems();
    EXPECT_EQ(Shown(), (std::vector<int>{4, 5, 1, 6}));
    struct Case {
        int shown;
        const char* text;
        bool complete;
    };
    for (Case c : {Case{0, "1/1", true}, Case{1, "2/2", true}, Case{2, "3/10", false}, Case{3, "", false}}) {
        const DisplayData* d = Store()->GetAchievementDisplayData(c.shown);
        EXPECT_EQ(d->pregressDesc, c.text) << c.shown;
        EXPECT_EQ(d->m_bCanClaim, c.complete) << c.shown;
    }
}

TEST_F(AchievementTest, AnOwnedItemRewardKeepsTheRowsIconAndRaisesTheItem) {
    SignInUI::SaveRewardData(BATON, 1, false);
    engine::Prefs::SetInt("AchievementClaim0", 0);
    engine::Prefs::SetInt("AchievementClaim1", 0);
    Restart();
    Kills(100);
    RewardUI* reward = OpenRewardCentre();
    AchievementItemInfo* row = reward->GetAchievementUI()->GetRowWidget(0);
    ASSERT_EQ(row->GetDescLabel()->text(), "Take down 100 enemies");
    EXPECT_NE(row->GetRewardIcon()->spriteName(), "Baton") << "the template's icon stays";
    Tap(Claim(0));
    EXPECT_EQ(Data()->GetEquipLevel(Data()->m_oEquipInfoDataTable->FindEquipmentIndex(BATON)), 1);
    EXPECT_FALSE(row->GetClaimButton()->activeInHierarchy());
}

}  // namespace
