// Booking won levels, the per-level counters, the level objects and the survival group memory.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "menus/levelselect/SelectLevelUI.h"

using engine::Prefs;

class LevelResultsTest : public StoreTest {};

TEST_F(LevelResultsTest, WinningBooksMoneyExperienceTodayAndTheNextLevel) {
    GameDataMgr* store = Store();
    // Puts the unlocked level below the one about to be won, so the win at index 4 has something
    // to raise.
    store->SetUnlockLevelId(2);
    SelectLevelUI::g_iCurSelectedLevelId = 3;
    const int dollars = store->GetDollar();
    // The level is passed as an index from 0, followed by experience and money. Index 4 is the
    // fifth level, hence "5," in today's list.
    store->SaveLevelData(4, 20, 500);
    EXPECT_EQ(store->GetDollar(), dollars + 500);
    EXPECT_EQ(store->GetPlayerExp(), 20);
    EXPECT_EQ(store->GetUnlockLevelId(), 5);
    // The unlocked level is an index, 5, while the preselection counts from 1, so the same next
    // level appears here as 6.
    EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId, 6);  // the next level is preselected
    EXPECT_FALSE(store->IsFirstWin(4));
    EXPECT_EQ(Prefs::GetString("dailyFinishLevelData"), "5,");
    EXPECT_FALSE(Prefs::dirty());  // a won story level flushes

    // An already unlocked level changes neither.
    store->SaveLevelData(0, 0, 0);
    EXPECT_EQ(store->GetUnlockLevelId(), 5);
    EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId, 6);
    // A replay still counts for today: index 0 is appended as "1," although nothing new is
    // unlocked.
    EXPECT_EQ(Prefs::GetString("dailyFinishLevelData"), "5,1,");

    // The last level unlocks 30 and leaves the preselection.
    store->SetUnlockLevelId(29);
    // Index 29 is the last level. The unlock value moves one past it, to 30, but there is no next
    // level to preselect, so the selection stays at 6.
    store->SaveLevelData(29, 0, 0);
    EXPECT_EQ(store->GetUnlockLevelId(), 30);
    EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId, 6);

    Restart();
    EXPECT_EQ(Store()->GetUnlockLevelId(), 30);
    EXPECT_EQ(Store()->GetDollar(), dollars + 500);
    EXPECT_FALSE(Store()->IsFirstWin(29));
}

TEST_F(LevelResultsTest, SurvivalWinAndBadIndicesTouchOnlyTheirCounter) {
    GameDataMgr* store = Store();
    // Starts from flushed keys, so that dirty() further down shows the survival win itself was
    // left unflushed.
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(store->IsFirstWinSurviveMode());
    // Index -1 stands for survival mode. The 500 experience and 500 money passed along are
    // ignored; only the success counter moves.
    store->SaveLevelData(-1, 500, 500);
    EXPECT_FALSE(store->IsFirstWinSurviveMode());
    EXPECT_EQ(Prefs::GetInt("SurviveModeSuccessTimes"), 1);
    EXPECT_EQ(store->GetDollar(), 1030);
    EXPECT_EQ(store->GetPlayerExp(), 0);
    EXPECT_TRUE(Prefs::dirty());  // not flushed

    // The values just outside the accepted range of -1 to 29. The saves must do nothing, and the
    // queries answer false, so a bad index never counts as a first time.
    for (int bad : {-2, 30}) {
        store->SaveLevelData(bad, 1, 1);
        store->SaveEnterTimes(bad);
        store->SaveLevelFailTimes(bad);
        EXPECT_FALSE(store->IsFirstEnter(bad));
        EXPECT_FALSE(store->IsFirstWin(bad));
    }
    EXPECT_EQ(store->GetDollar(), 1030);

    EXPECT_TRUE(store->IsFirstFail(3));
    store->SaveLevelFailTimes(3);
    EXPECT_FALSE(store->IsFirstFail(3));
    // The key carries the index from 0, unlike today's list, which counts levels from 1.
    EXPECT_EQ(Prefs::GetInt("levelFailTimes3"), 1);
}

TEST_F(LevelResultsTest, FinishedLevelProgressCountsWins) {
    GameDataMgr* store = Store();
    for (int i = 0; i < 3; ++i) store->SaveLevelData(0, 0, 0);
    for (int i = 0; i < 4; ++i) store->SaveLevelData(6, 0, 0);
    std::string progress;
    // An empty level id adds up the wins of all levels: 3 + 4 gives "7/10".
    EXPECT_FALSE(store->IsFinishLevel("", 10, progress));
    EXPECT_EQ(progress, "7/10");
    // The id counts from 1, so "7" is index 6 with its 4 wins. The shown progress is capped at the
    // target, giving "3/3" rather than "4/3".
    EXPECT_TRUE(store->IsFinishLevel("7", 3, progress));
    EXPECT_EQ(progress, "3/3");
    EXPECT_FALSE(store->IsFinishLevel("2", 1, progress));
    EXPECT_EQ(progress, "0/1");
}

TEST_F(LevelResultsTest, LevelObjectsAreBuiltAndRebuilt) {
    GameDataMgr* store = Store();
    store->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(6);
    // Building the level object is itself the entry: nothing else has been called, yet level 6 no
    // longer counts as unentered.
    EXPECT_FALSE(store->IsFirstEnter(6));
    store->m_oNormalModeLevel->m_bPickedUpMeleeWeapon = true;
    // This is the store's own Restart(), which replaces the level object, not the fixture's
    // restart of the stores.
    store->Restart();
    ASSERT_NE(store->m_oNormalModeLevel, nullptr);
    EXPECT_EQ(store->m_oNormalModeLevel->m_iLevelId, 7);
    EXPECT_FALSE(store->m_oNormalModeLevel->m_bPickedUpMeleeWeapon);  // a fresh level object
    // One entry for the first object and one for its replacement; a restarted level counts as
    // entered again.
    EXPECT_EQ(store->m_arrLevelFirstEnterFlag[6], 2);

    EXPECT_TRUE(store->IsFirstEnterSurviveMode());
    store->ReadSurviveModeData(0, 1);
    ASSERT_NE(store->m_oSurviveModeLevel, nullptr);
    EXPECT_FALSE(store->IsFirstEnterSurviveMode());
}

TEST_F(LevelResultsTest, SurvivalGroupsComeBackOncePerRecordOldestFirst) {
    GameDataMgr* store = Store();
    // -1 means that no record matches, here because nothing has been saved yet.
    EXPECT_FLOAT_EQ(store->GetSurviveModeNPCGroupRebornTime(EuScene::eu_outdoor, "A_1"), -1);
    store->SaveSurviveModeNPCGroupData(EuScene::eu_outdoor, "A_1", 30);
    // A second record for the same group is kept beside the first instead of replacing it.
    store->SaveSurviveModeNPCGroupData(EuScene::eu_outdoor, "A_1", 0.5f);
    // A record matches only when both scene and group name agree. These two misses must not use up
    // a record, or the checks below would come up short.
    EXPECT_FLOAT_EQ(store->GetSurviveModeNPCGroupRebornTime(EuScene::eu_dormitory, "A_1"), -1);
    EXPECT_FLOAT_EQ(store->GetSurviveModeNPCGroupRebornTime(EuScene::eu_outdoor, "B_2"), -1);
    // One second is past the 0.5 delay but well short of 30, so the two records give different
    // kinds of answer.
    engine::Engine::StepSeconds(1);
    // The oldest record answers first, with the delay as it was saved, not the 29 seconds left,
    // and is removed by the read. The next call therefore reaches the 0.5 record, which is due and
    // gives 0.
    EXPECT_FLOAT_EQ(store->GetSurviveModeNPCGroupRebornTime(EuScene::eu_outdoor, "A_1"), 30);  // not yet due
    EXPECT_FLOAT_EQ(store->GetSurviveModeNPCGroupRebornTime(EuScene::eu_outdoor, "A_1"), 0);   // due
    EXPECT_FLOAT_EQ(store->GetSurviveModeNPCGroupRebornTime(EuScene::eu_outdoor, "A_1"), -1);  // used up
}
