// Stored values edited by hand out of their range: clamped on read with one log line, saved back
// clamped; money and counters that stop at their limit instead of wrapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "foundation/tables/EquipInfoTable.h"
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
}

// A whole number beyond an int in a hand-edited file is clamped to the key's range too, not dropped
// for the default.
TEST_F(StoredRangesTest, NumbersBeyondAnIntAreClampedToTheKeysRange) {
    struct Case {
        const char* stored;
        int dollar;
    };
    for (const Case& c : {Case{"-2147483649", 0}, Case{"99999999999", INT_MAX}, Case{"-5", 0}}) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(Prefs::Save());  // nothing of the last round left to land over the edit
        std::ofstream(file_, std::ios::trunc) << R"({"dollar": {"i": )" << c.stored << "}}";
        Restart();
        EXPECT_EQ(Store()->GetDollar(), c.dollar);
        EXPECT_EQ(Prefs::GetInt("dollar"), c.dollar);
    }
}

// Loadout ids are kept in the catalogue's terms: one without a row is an empty slot, told as an
// out-of-range value is, rather than a gun "9999" in the hand or an empty buy popup.
TEST_F(StoredRangesTest, LoadoutIdsWithoutACatalogueRowReadAsEmpty) {
    struct Case {
        const char* key;
        int stored;
    };
    const Case cases[] = {{"equippedMeleeId", 1099},    {"equippedRangedId", 99990},
                          {"equippedBullets", 3060},    {"EquippedArmors_2", 4999},
                          {"EquippedProps_0", 55550},   {"EquippedProps_2", 7},
                          {"equippedRangedId", INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.stored));
        Prefs::DeleteAll();
        Prefs::SetInt("EquipItemLevel201", 0);
        Prefs::SetInt("equippedRangedId", 2010);  // a pistol the catalogue has, owned
        Prefs::SetInt(c.key, c.stored);
        ASSERT_TRUE(Prefs::Save());
        engine::LogCapture log;
        Restart();
        GameDataMgr* store = Store();
        EXPECT_EQ(log.Count("preference " + std::string(c.key) + " " + std::to_string(c.stored) +
                            " is outside the equipment catalogue; read as -1"),
                  1);
        if (std::string(c.key) == "equippedRangedId") {
            EXPECT_EQ(store->GetRangedEquipData(), nullptr);
            EXPECT_EQ(store->m_euSelectedRangedWeapon, EuWeaponType::eu_null);
        } else {
            EXPECT_EQ(store->m_euSelectedRangedWeapon, EuWeaponType::eu_pistol_1);
        }
        if (std::string(c.key) == "EquippedProps_0") {
            EXPECT_EQ(store->m_arrEquippedPropsId[0], -1);
            EXPECT_EQ(store->GetCurSlotPropId(0), EuProp::eu_null);
        }
        if (std::string(c.key) == "equippedMeleeId") {
            EXPECT_EQ(store->m_euSelectedMeleeWeapon, EuWeaponType::eu_bare_handed);
        }
    }
}

// A loadout slot holds only its own kind of item, at no level above the one the player owns: a
// pistol in the melee slot once left level 1 unwinnable, and a level-5 axe never bought fought as one.
TEST_F(StoredRangesTest, LoadoutSlotsHoldTheirKindAtNoLevelAboveTheOwnedOne) {
    struct Case {
        const char* key;
        int stored;
        int read;
        const char* line;
    };
    const Case cases[] = {
        {"equippedMeleeId", 2010, -1, "is the Pistol, not a melee weapon; read as -1"},
        {"equippedRangedId", 1010, -1, "is the Military Knife, not a gun; read as -1"},
        {"equippedBullets", 1040, -1, "is the Fire Axe, not bullets; read as -1"},
        {"equippedBullets", 2010, -1, "is the Pistol, not bullets; read as -1"},
        {"EquippedArmors_0", 4110, -1, "is the Inmate Outfit, not headwear; read as -1"},
        {"EquippedProps_2", 3010, -1, "is the Bullets-A1, not an item; read as -1"},
        {"equippedMeleeId", 1045, -1,
         "is the Fire Axe at level 5, which the player does not own; read as -1"},
        {"equippedMeleeId", 1015, 1012, "is the Military Knife at level 5, owned at level 2; read as 1012"},
        {"equippedRangedId", 2012, 2010, "is the Pistol at level 2, owned at level 0; read as 2010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.stored));
        Prefs::DeleteAll();
        // Owned: the knife at level 2, the pistol at 0, the inmate outfit at 0, the bullets.
        Prefs::SetInt("EquipItemLevel101", 2);
        Prefs::SetInt("EquipItemLevel201", 0);
        Prefs::SetInt("EquipItemLevel411", 0);
        Prefs::SetInt(c.key, c.stored);
        ASSERT_TRUE(Prefs::Save());
        engine::LogCapture log;
        Restart();
        GameDataMgr* store = Store();
        EXPECT_EQ(
            log.Count("preference " + std::string(c.key) + " " + std::to_string(c.stored) + " " + c.line), 1);
        const std::string key = c.key;
        const int read = key == "equippedMeleeId"    ? store->m_iEquippedMeleeId
                         : key == "equippedRangedId" ? store->m_iEquippedRangedId
                         : key == "equippedBullets"  ? store->m_iEquippedBulletsId
                         : key == "EquippedArmors_0" ? store->m_arrEquippedArmorsId[0]
                                                     : store->m_arrEquippedPropsId[2];
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(Prefs::GetInt(c.key), c.stored) << "the save is not rewritten";
        if (key == "equippedMeleeId") {
            EXPECT_EQ(store->m_euSelectedMeleeWeapon,
                      c.read == -1 ? EuWeaponType::eu_bare_handed : static_cast<EuWeaponType>(c.read / 10));
        }
    }
    // What the player owns at the level saved is taken without a word; so is the level it had before
    // an upgrade and a quit, since the loadout is saved only by the equipment screen.
    Prefs::DeleteAll();
    Prefs::SetInt("EquipItemLevel101", 2);
    Prefs::SetInt("equippedMeleeId", 1012);
    ASSERT_TRUE(Prefs::Save());
    engine::LogCapture log;
    Restart();
    EXPECT_EQ(Store()->m_iEquippedMeleeId, 1012);
    EXPECT_EQ(Store()->m_euSelectedMeleeWeapon, EuWeaponType::eu_knife);
    Store()->SetDollar(100000);
    ASSERT_TRUE(Store()->IsBuyOrUpgradeEquipComplete(
        1, 1000, 1, Store()->m_oEquipInfoDataTable->FindEquipmentIndex(101)));
    ASSERT_EQ(Store()->GetEquipLevel(Store()->m_oEquipInfoDataTable->FindEquipmentIndex(101)), 3);
    Restart();
    EXPECT_EQ(Store()->m_iEquippedMeleeId, 1012) << "the level it was saved at";
    EXPECT_EQ(Store()->m_euSelectedMeleeWeapon, EuWeaponType::eu_knife);
    EXPECT_FALSE(log.Contains("preference equippedMeleeId"));
}

// These setters store and write what they are given; the value off its key's range comes back
// within it only when the key is read again, at the next launch.
TEST_F(StoredRangesTest, SettersStoreWhatTheyAreGivenAndTheNextReadBringsItInRange) {
    struct Case {
        const char* key;
        void (GameDataMgr::*set)(int);
        int (GameDataMgr::*get)() const;
        int value;
        int read;  // after a relaunch; INT_MIN: the key is not read at launch
    };
    const Case cases[] = {
        {"notification", &GameDataMgr::SetNotification, &GameDataMgr::GetNotification, 5, 1},
        {"notification", &GameDataMgr::SetNotification, &GameDataMgr::GetNotification, -1, 0},
        {"signinTimes", &GameDataMgr::SetHaveSignedDays, &GameDataMgr::GetHaveSignedDays, 99, INT_MIN},
        {"signinTimes", &GameDataMgr::SetHaveSignedDays, &GameDataMgr::GetHaveSignedDays, -3, INT_MIN},
        {"dollarRaffleLuckyValue", &GameDataMgr::SetDollarRaffleLuckyValue,
         &GameDataMgr::GetDollarRaffleLuckyValue, -1, 0},
        {"diamondRaffleLuckyValue", &GameDataMgr::SetDiamondRaffleLuckyValue,
         &GameDataMgr::GetDiamondRaffleLuckyValue, INT_MIN, 0},
        {"freeRaffleTimesUseDollar", &GameDataMgr::SetUseDollarFreeRaffleTimes,
         &GameDataMgr::GetUseDollarFreeRaffleTimes, 7, INT_MIN},
        {"SurviveModeHighScore", &GameDataMgr::SetSurviveModeHighScore, &GameDataMgr::GetSurviveModeHighScore,
         -10, 0},
        {"surviveLeftTimes", &GameDataMgr::SetSurviveLeftTimes, &GameDataMgr::GetSurviveLeftTimes, 9,
         INT_MIN},
        {"surviveLeftTimes", &GameDataMgr::SetSurviveLeftTimes, &GameDataMgr::GetSurviveLeftTimes, -2,
         INT_MIN},
        // A caller may set a currency below 0; the spending itself checks the balance first.
        {"dollar", &GameDataMgr::SetDollar, &GameDataMgr::GetDollar, -5, 0},
        {"goldBar", &GameDataMgr::SetGoldBar, &GameDataMgr::GetGoldBar, -1, 0},
        {"playerHonor", &GameDataMgr::SetPlayerHonor, &GameDataMgr::GetPlayerHonor, INT_MIN, 0},
        {"UNLOCK_LEVEL_ID", &GameDataMgr::SetUnlockLevelId, &GameDataMgr::GetUnlockLevelId, 99, 30},
        {"UNLOCK_LEVEL_ID", &GameDataMgr::SetUnlockLevelId, &GameDataMgr::GetUnlockLevelId, INT_MAX, 30},
        // The player level's setter caps only above 50; experience below 0 levels nobody up.
        {"playerLevel", &GameDataMgr::SetPlayerLevel, &GameDataMgr::GetPlayerLevel, 0, 1},
        {"playerLevel", &GameDataMgr::SetPlayerLevel, &GameDataMgr::GetPlayerLevel, -4, 1},
        {"playerExp", &GameDataMgr::SetPlayerExp, &GameDataMgr::GetPlayerExp, -7, 0},
        // The lifetime counters.
        {"KillNpcCount", &GameDataMgr::SetKillNPCCount, &GameDataMgr::GetKillNPCCount, -1, 0},
        {"killNPCByPistol", &GameDataMgr::SetKillNPCCountByPistol, &GameDataMgr::GetKillNPCCountByPistol, -1,
         0},
        {"killNPCByMeleeAttack", &GameDataMgr::SetKillNPCCountByMeleeAttack,
         &GameDataMgr::GetKillNPCCountByMeleeAttack, -1, 0},
        {"killnpcByRangedAttack", &GameDataMgr::SetKillNPCCountByRangedAttack,
         &GameDataMgr::GetKillNPCCountByRangedAttack, -1, 0},
        {"killnpcByMolotov", &GameDataMgr::SetKillNPCCountByMolotov, &GameDataMgr::GetKillNPCCountByMolotov,
         -1, 0},
        {"killNPCByThrowItems", &GameDataMgr::SetKillNPCCountByThrowItems,
         &GameDataMgr::GetKillNPCCountByThrowItems, -1, 0},
        {"killNpcBySneak", &GameDataMgr::SetKillNPCCountBySneaking, &GameDataMgr::GetKillNPCCountBySneaking,
         -1, 0},
        {"useMedikitTimes", &GameDataMgr::SetUseMedikitTimes, &GameDataMgr::GetUseMedikitTimes, -1, 0},
        {"needUnlockTimes", &GameDataMgr::SetNeedleUnlockTimes, &GameDataMgr::GetNeedleUnlockTimes, -1, 0},
        {"guessDataTimes", &GameDataMgr::SetGuessDataTimes, &GameDataMgr::GetGuessDataTimes, -1, 0},
        {"passwordUnlockTimes", &GameDataMgr::SetInputPasswordUnlockTimes,
         &GameDataMgr::GetInputPasswordUnlockTimes, -1, 0},
        {"closeMonitorTimes", &GameDataMgr::SetCloseMonitorTimes, &GameDataMgr::GetCloseMonitorTimes, -1, 0},
        {"trimThreadTimes", &GameDataMgr::SetTrimThreadTimes, &GameDataMgr::GetTrimThreadTimes, -1, 0},
        {"rotateDataGameTimes", &GameDataMgr::SetRotateDataGameTimes, &GameDataMgr::GetRotateDataGameTimes,
         -1, 0},
        {"equipUpgradeTimes", &GameDataMgr::SetEquipUpgradeTimes, &GameDataMgr::GetEquipUpgradeTimes, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + std::to_string(c.value));
        GameDataMgr* s = Store();
        (s->*c.set)(c.value);
        EXPECT_EQ((s->*c.get)(), c.value);
        EXPECT_EQ(Prefs::GetInt(c.key), c.value);
        if (c.read == INT_MIN) continue;
        ASSERT_TRUE(Prefs::Save());
        Restart();
        EXPECT_EQ((Store()->*c.get)(), c.read);
        EXPECT_EQ(Prefs::GetInt(c.key), c.read);
    }
    GameDataMgr* s = Store();
    s->SetSound(3.5f);
    s->SetMusic(-1.0f);
    EXPECT_FLOAT_EQ(s->GetSound(), 3.5f);
    EXPECT_FLOAT_EQ(s->GetMusic(), -1.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("sound"), 3.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("music"), -1.0f);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        s->SetMusic(bad);
        EXPECT_FLOAT_EQ(s->GetMusic(), -1.0f) << "a volume the store cannot keep is refused";
    }
    ASSERT_TRUE(Prefs::Save());
    Restart();
    EXPECT_FLOAT_EQ(Store()->GetSound(), 1.0f);
    EXPECT_FLOAT_EQ(Store()->GetMusic(), 0.0f);
}
