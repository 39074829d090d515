// Stored values edited by hand out of their range: clamped on read with one log line, saved back
// clamped; money and counters that stop at their limit instead of wrapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "foundation/tables/SkillInfoTable.h"
#include "menus/rewards/DailyTaskProgressMgr.h"

using engine::Prefs;

class StoredRangesTest : public StoreTest {
  protected:
    static int SkillMax(int row) {
        const auto* skill = GameDataMgr::GetInstance()->m_oSkillInfoTable->Item(row);
        return std::max(skill->m_iMaxLevel, skill->m_iBeginLevel);
    }
};

TEST_F(StoredRangesTest, ValuesOutsideTheirRangeAreClampedToldOnceAndSavedClamped) {
    struct Case {
        const char* key;
        int stored;
        int read;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"UNLOCK_LEVEL_ID", -5, 0, "preference UNLOCK_LEVEL_ID -5 is outside 0 to 30; read as 0"},
        {"UNLOCK_LEVEL_ID", INT_MAX, 30,
         "preference UNLOCK_LEVEL_ID 2147483647 is outside 0 to 30; read as 30"},
        {"dollar", -5, 0, "preference dollar -5 is outside 0 to 2147483647; read as 0"},
        {"goldBar", INT_MIN, 0, "preference goldBar -2147483648 is outside"},
        {"playerLevel", 75, 50, "preference playerLevel 75 is outside 1 to 50; read as 50"},
        {"playerLevel", 0, 1, "preference playerLevel 0 is outside 1 to 50; read as 1"},
        {"surviveLeftTimes", 9, 3, "preference surviveLeftTimes 9 is outside 0 to 3"},
        {"levelSuccessTimes4", -1, 0, "preference levelSuccessTimes4 -1 is outside"},
        {"skillkey_0", 99, SkillMax(0), "preference skillkey_0 99 is outside 0 to"},
        {"EquippedArmors_1", -7, -1, "preference EquippedArmors_1 -7 is outside -1 to"},
        {"mainGuide", 99, 22, "preference mainGuide 99 is outside 0 to 22"},
        {"DAILYTASK_KillNpcCount", -2, 0, "preference DAILYTASK_KillNpcCount -2 is outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.stored));
        Prefs::DeleteAll();
        Prefs::SetInt(c.key, c.stored);
        // Today's daily counters are read, not reset.
        Prefs::SetString("dailyTaskLastRefreshTime", std::to_string(Platform::GetServerTime(false)));
        ASSERT_TRUE(Prefs::Save());
        engine::LogCapture log;
        Restart();
        Store();
        Guide();
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_EQ(Prefs::GetInt(c.key), c.read);
        // The clamped value is what the next flush keeps; read again it is quiet.
        ASSERT_TRUE(Prefs::Save());
        const int kept = Prefs::GetInt(c.key);
        engine::LogCapture again;
        Restart();
        Store();
        Guide();
        EXPECT_EQ(Prefs::GetInt(c.key), kept);
        EXPECT_EQ(again.Count("is outside"), 0);
    }
    EXPECT_EQ(GameDataMgr::GetInstance()->GetUnlockLevelId(), 0);
}

TEST_F(StoredRangesTest, SoundAndMusicVolumesAreClampedToZeroToOne) {
    Prefs::SetFloat("sound", 3.5f);
    Prefs::SetFloat("music", -1.0f);
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(Store()->GetSound(), 1.0f);
    EXPECT_FLOAT_EQ(Store()->GetMusic(), 0.0f);
    EXPECT_TRUE(log.Contains("preference sound 3.5 is outside 0 to 1; read as 1"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("music"), 0.0f);
}

// A rich save that wins a level keeps its limit instead of wrapping to a negative purse.
TEST_F(StoredRangesTest, MoneyExperienceAndCountsStopAtTheirLimit) {
    GameDataMgr* store = Store();
    store->SetDollar(INT_MAX);
    store->SetGoldBar(INT_MAX);
    store->SetPlayerHonor(INT_MAX);
    store->SetPlayerLevel(50);
    store->SetPlayerExp(INT_MAX - 1);
    Prefs::SetInt("levelSuccessTimes0", INT_MAX);
    store->InitLevelData();
    store->SaveLevelData(0, 500, 737);
    EXPECT_EQ(store->GetDollar(), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("dollar"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("levelSuccessTimes0"), INT_MAX);
    EXPECT_GE(store->GetPlayerExp(), 0);
    EXPECT_EQ(store->GetPlayerHonor(), INT_MAX);
    std::string progress;
    for (int i = 1; i < GameDataMgr::MAX_LEVEL_ITEM; ++i) store->m_arrLevelSuccessTimes[i] = INT_MAX;
    EXPECT_TRUE(store->IsFinishLevel("", INT_MAX, progress))
        << "the wins of all levels add up without wrapping";

    // Spending below nothing stops at nothing.
    store->SetGoldBar(-5);
    EXPECT_EQ(store->GetGoldBar(), 0);
}
