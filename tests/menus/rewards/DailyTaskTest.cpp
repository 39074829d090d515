// Daily tasks: today's counters, the reset at the first start of a day, and claims on the tab.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/UIScrollView.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/rewards/AchievementItemInfo.h"
#include "menus/rewards/DailyTaskDataTable.h"
#include "menus/rewards/DailyTaskProgressMgr.h"
#include "menus/rewards/DailyTaskUI.h"
#include "menus/rewards/RewardFixture.h"

namespace {

// Level 5 twice (100 dollars), any four wins (3 gold bars), ten kills (a grenade pack by its own
// column) and a type nothing counts.
constexpr const char* TASKS =
    "1>-1>Level five>Win level 5 twice>1>5>2>1>>100\n"
    "2>-1>Four wins>Win 4 levels>1>>4>2>>3\n"
    "3>-1>Ten kills>Take down 10 enemies>2>>10>6>501>1\n"
    "4>-1>Broken>Counts nothing>99>>1>1>>50\n";

// Puts the four tasks above behind the reward screens; the tests reach them through the manager
// directly or by tapping rows of the tab.
class DailyTaskTest : public RewardTest {
  protected:
    void SetUp() override {
        RewardTest::SetUp();
        UseTables({{"DailyTaskTable", TASKS}});
    }
    // Looked up at each call and not owned by the caller: the game data keeps the manager.
    static DailyTaskProgressMgr* Tasks() { return Data()->m_oDailyTaskMgr.get(); }
    // The shown order as task ids.
    static std::vector<int> Order() {
        // Display positions are turned into table ids, so a test can state the expected sorting as
        // a plain list.
        std::vector<int> ids;
        for (int r = 0; r < Tasks()->GetDisplayCount(); ++r)
            ids.push_back(Tasks()->GetDisplayItemInfo(r)->m_iID);
        return ids;
    }
    // Takes the shown position, not the task id, and fits rows 0 to 9 only, since the leading zero
    // is fixed.
    static std::string Claim(int row) {
        return std::string(PANEL) + "/ContainerDown/DailyTaskWidget/ScrollView/Grid/Row0" +
               std::to_string(row) + "/SpriteBtnClaim";
    }
};

// Each case writes the saved state of an earlier run, sets the clock and builds a manager of its
// own, so the constructor alone decides between keeping and resetting.
TEST_F(DailyTaskTest, TheFirstStartOfADayResetsEverythingAndFlushes) {
    struct Case {
        const char* stored;  // the last reset, or null for a first start
        const char* today;
        bool reset;
    };
    // The calendar date decides, not the time elapsed: 70 minutes across midnight reset, while
    // almost 23 hours within one day do not. A stored date later than today resets as well.
    for (Case c : {Case{nullptr, "2027-01-05T10:00:00", true},
                   Case{"2027-01-04T23:00:00", "2027-01-05T00:10:00", true},
                   Case{"2027-01-05T01:00:00", "2027-01-05T23:50:00", false},
                   Case{"2027-01-06T09:00:00", "2027-01-05T10:00:00", true}}) {  // clock set back
        // Clears what the previous case left; for a null stored time the refresh key then stays
        // absent, as on a first start.
        engine::Prefs::DeleteAll();
        if (c.stored)
            engine::Prefs::SetString("dailyTaskLastRefreshTime",
                                     std::to_string(engine::DateTime::Parse(c.stored)->ToSeconds()));
        engine::Prefs::SetInt("DAILYTASK_KillNpcCount", 9);
        engine::Prefs::SetInt("DAILYTASK_rotateDataTimes", 4);
        engine::Prefs::SetString("dailyFinishLevelData", "5,5,");
        // In the claim keys 0 means claimed and -1 not claimed, so a reset has to write -1 and not
        // 0.
        engine::Prefs::SetInt("dailytaskClaimKey0", 0);
        // Must come before the manager is built, because the constructor compares this date with
        // the stored one.
        SetDate(c.today);
        const DailyTaskProgressMgr tasks;  // built as at start-up
        const bool kept = !c.reset;
        EXPECT_EQ(tasks.GetKillNPCCount(), kept ? 9 : 0) << c.today;
        EXPECT_EQ(tasks.GetRotateDataGameTimes(), kept ? 4 : 0) << c.today;
        EXPECT_EQ(engine::Prefs::GetString("dailyFinishLevelData"), kept ? "5,5," : "") << c.today;
        EXPECT_EQ(engine::Prefs::GetInt("dailytaskClaimKey0", 7), kept ? 0 : -1) << c.today;
        // Key 3 was not seeded, so the default 7 shows that nothing wrote it; after a reset it
        // holds -1 although no claim was ever saved there.
        EXPECT_EQ(engine::Prefs::GetInt("dailytaskClaimKey3", 7), kept ? 7 : -1) << "every row is written";
        if (c.reset) {
            // The new reset time is stored as seconds in text, the same form the case seeded, so
            // the next start of the same day finds it and keeps the counters.
            EXPECT_EQ(engine::Prefs::GetString("dailyTaskLastRefreshTime"),
                      std::to_string(engine::LocalClock::NowSeconds()));
            EXPECT_FALSE(engine::Prefs::dirty()) << "a reset is flushed";
        }
    }
}

// One set of wins and kills feeds all four rows: the wins 5, 5, 7 give level five 2 of 2 and any
// level 3 of 4, and 12 kills are shown capped as 10/10. The unknown type 99 gets an empty text and
// never completes.
TEST_F(DailyTaskTest, ProgressCountsTodaysWinsAndCountersUpToTheTarget) {
    for (int id : {5, 5, 7}) Tasks()->RecordTodayFinishLevelId(id);
    // Wins are appended in order with duplicates kept, since task 1 needs level 5 twice; a comma
    // ends each id, the last one included.
    EXPECT_EQ(engine::Prefs::GetString("dailyFinishLevelData"), "5,5,7,");
    Tasks()->SetKillNPCCount(12);
    // Brings the display data up to date with the counters before it is read below.
    Tasks()->CheckProgress();
    struct Case {
        int row;
        const char* text;
        bool complete;
    };
    for (Case c : {Case{0, "2/2", true}, Case{1, "3/4", false}, Case{2, "10/10", true}, Case{3, "", false}}) {
        // This list stays in table order, unlike GetDisplayData, which takes a shown position.
        const DisplayData& d = Tasks()->m_listDisplayData[c.row];
        EXPECT_EQ(d.pregressDesc, c.text) << c.row;
        EXPECT_EQ(d.m_bCanClaim, c.complete) << c.row;
    }
    // "05" is not the level 5 that was recorded.
    std::string progress;
    // Ids are compared as text, so a leading zero is enough to miss; the progress text is filled
    // in even when the answer is false.
    EXPECT_FALSE(Tasks()->IsFinishLevel("05", 1, progress));
    EXPECT_EQ(progress, "0/1");
}

TEST_F(DailyTaskTest, AClaimPaysTheRowsRewardAndMarksItClaimed) {
    Tasks()->SetKillNPCCount(10);
    Tasks()->SortItems();
    // Task 3 is the only complete one and moves to the front; the others keep their table order.
    ASSERT_EQ(Order(), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_FALSE(Tasks()->GetDisplayData(1)->m_bCanClaim) << "level five is not won yet";
    const int grenades = Data()->GetPropCount(EuProp::eu_grenade);
    // The argument is a shown position: 0 is task 3 here, whose claim is saved under its table
    // row, 2.
    EXPECT_TRUE(Tasks()->ClaimReward(0));
    EXPECT_EQ(Data()->GetPropCount(EuProp::eu_grenade), grenades + 3) << "type 6 pays the row's item";
    EXPECT_EQ(engine::Prefs::GetInt("dailytaskClaimKey2"), 0);
    EXPECT_TRUE(Tasks()->GetDisplayData(0)->m_bEndClaim);
    // Position 0 still means the task just claimed until the next sort, so what is read after a
    // claim refers to the same row.
    EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2, 4})) << "a claim keeps the order";
    Tasks()->SortItems();
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(DailyTaskTest, TheTabShowsCompleteTasksFirstAndClaimsEachOnce) {
    // Set before the centre opens, so that the rows are already sorted with the complete task on
    // top.
    Tasks()->SetKillNPCCount(10);
    RewardUI* reward = OpenRewardCentre();
    EXPECT_TRUE(HintShown(reward, RewardUI::EuTabType::eu_dailytask));
    TapTab("SpriteDailyTask");
    DailyTaskUI* tab = reward->GetDailyTaskUI();
    ASSERT_EQ(tab->GetRowWidgetCount(), 4) << "four tasks, four rows";
    EXPECT_EQ(tab->GetRowWidget(0)->GetDescLabel()->text(), "Take down 10 enemies");
    EXPECT_EQ(tab->GetRowWidget(0)->GetProcessLabel()->text(), "10/10");

    const int dollars = Data()->GetDollar();
    const int grenades = Data()->GetPropCount(EuProp::eu_grenade);
    // Row 1 is task 1, which would pay 100 dollars; the unchanged sum proves the tap did nothing.
    Tap(Claim(1));  // incomplete: its button takes no tap
    EXPECT_EQ(Data()->GetDollar(), dollars);
    Tap(Claim(0));
    EXPECT_EQ(Data()->GetPropCount(EuProp::eu_grenade), grenades + 3);
    EXPECT_FALSE(tab->GetRowWidget(0)->GetClaimButton()->activeInHierarchy())
        << "a claimed row hides its button";
    // The one complete task is claimed, so nothing on this tab is left to collect.
    EXPECT_FALSE(HintShown(reward, RewardUI::EuTabType::eu_dailytask));
    EXPECT_EQ(Tasks()->GetDisplayData(0)->m_bEndClaim, true);

    // The claimed task moves to the end at the next show.
    Mgr()->InactiveRewardUI();
    OpenRewardCentre();
    // The tab object outlives hiding, so the pointer taken before is still good and its row
    // widgets are filled anew.
    EXPECT_EQ(tab->GetRowWidget(3)->GetDescLabel()->text(), "Take down 10 enemies");
    EXPECT_FALSE(tab->GetRowWidget(3)->GetClaimButton()->activeInHierarchy());
    // Widget 0 hid its button when its task was claimed; now it stands for an unclaimed task and
    // must show the button again.
    EXPECT_TRUE(tab->GetRowWidget(0)->GetClaimButton()->activeInHierarchy());
}

}  // namespace

// Uses more tasks than the tab has row widgets, to exercise the recycling of rows.
class LongDailyListTest : public RewardTest {
  protected:
    void SetUp() override {
        RewardTest::SetUp();
        std::string rows;
        // Id 3 gives "3>-1>T3>Task 3>2>>103>1>>10". The kill targets 101 to 109 stay out of reach,
        // so no task is complete and the table order is the shown order.
        for (int id = 1; id <= 9; ++id)
            rows += std::to_string(id) + ">-1>T" + std::to_string(id) + ">Task " + std::to_string(id) +
                    ">2>>" + std::to_string(100 + id) + ">1>>10\n";
        UseTables({{"DailyTaskTable", rows}});
    }
    // The entries the visible row widgets stand for, in slot order.
    static std::vector<std::string> ShownTasks(DailyTaskUI* tab) {
        std::vector<std::string> out;
        // An inactive widget yields "-", which keeps the result's positions equal to the widget
        // slots.
        for (int w = 0; w < tab->GetRowWidgetCount(); ++w)
            out.push_back(tab->GetRowWidget(w)->gameObject()->activeSelf()
                              ? tab->GetRowWidget(w)->GetDescLabel()->text()
                              : "-");
        return out;
    }
};

TEST_F(LongDailyListTest, NineTasksShareSixRowWidgetsRecycledAsTheListScrolls) {
    RewardUI* reward = OpenRewardCentre();
    TapTab("SpriteDailyTask");
    DailyTaskUI* tab = reward->GetDailyTaskUI();
    ASSERT_EQ(tab->GetRowWidgetCount(), 6);
    EXPECT_EQ(ShownTasks(tab)[0], "Task 1");
    EXPECT_EQ(ShownTasks(tab)[5], "Task 6");

    // Scrolled to the end, the top rows have jumped below and show the last tasks.
    auto* view = Find(std::string(PANEL) + "/ContainerDown/DailyTaskWidget/ScrollView")
                     ->GetComponent<engine::UIScrollView>();
    // 3 * 64 = 192 units bring in the three tasks that the six widgets could not show at first.
    view->MoveRelative({0, 3 * 64, 0});
    Frames(2);
    std::vector<std::string> shown = ShownTasks(tab);
    // Searched by text instead of by slot, because recycled widgets no longer stand in entry
    // order.
    for (const char* task : {"Task 7", "Task 8", "Task 9"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), task), shown.end()) << task;
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "Task 1"), shown.end());
}
