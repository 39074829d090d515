// The player's stats for a run, against hand-computed numbers from small tables.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "foundation/stats/PlayerData.h"
#include "levels/NormalModeLevel.h"

using engine::Prefs;
using engine::Random;

class PlayerDataTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Level rows: id, exp to next, honor, grenade extra, Molotov extra, heal extra, HP, defence,
        // melee hit, ranged hit, avoid, critical, critical damage, sunder.
        // Equipment rows: id, min, max, interval, HP, defence, hit, avoid, critical, critical damage,
        // sunder, full-star skill, bars.
        UseTables({{"PlayerDataTable",
                    "1>100>3>10>0>20>500>20>90>85>5>5>10>2\n"
                    "2>150>4>12>0>25>600>30>92>88>6>6>12>3\n"},
                   {"EquipDataTable",
                    "1000>30>45>0.6>0>0>0>0>0>0>0>0>Attack\n"
                    "1012>60>90>0.5>10>4>5>1>3>20>1>0>Attack\n"
                    "1040>100>140>0.9>0>0>0>0>0>0>0>0>Attack\n"
                    "2010>80>110>0.7>0>2>5>0>4>15>10>0>Attack\n"
                    "2021>120>150>0.8>0>0>0>0>0>0>0>0>Attack\n"
                    "3010>0>0>0>0>0>3>0>0>0>5>0>Penetration\n"
                    "3020>0>0>0>0>0>1>0>0>0>9>0>Penetration\n"
                    "4011>0>0>0>50>8>0>2>0>0>0>0>Health\n"
                    "4211>0>0>0>30>5>0>1>0>0>0>0>Health\n"
                    "5010>300>450>8>0>0>0>0>0>0>0>0>Attack\n"
                    "5210>200>260>15>0>0>0>0>0>0>0>0>Healing\n"},
                   {"EquipInfoTable",
                    "101>Knife>d>1>1>1>1>1>800>5>1>600>1200>2000>3200>5000>101>1>Knife\n"
                    "301>Bullets>d>1>3>1>1>1>200>0>1>>>>>>>30>Bullets\n"
                    "501>Grenade>d>3>1>1>1>1>600>0>1>>>>>>>3>Grenade\n"
                    "521>Healthpack>d>3>2>1>1>1>400>0>1>>>>>>>3>Healthpack\n"},
                   // Melee damage +10 a level (learned to 2); the level time limit +10 % (level 1).
                   {"SkillInfoTable",
                    "201>Melee>a>d>1>0>10>1:1>1:1>1:1>1:1>1:1>1:1>1:1>1:1>1:1>1:1\n"
                    "211>Time>b>d>1>0>10>1:1>1:1>1:1>1:1>1:1>1:1>1:1>1:1>1:1>1:1\n"},
                   {"SkillDataTable", "201>2>1>10>\n211>2>10>>\n"}});
        Prefs::SetInt("skillkey_0", 2);
        Prefs::SetInt("skillkey_1", 1);
        Prefs::SetInt("EquipItemLevel101", 2);  // the knife he carries is his, at level 2
        Prefs::SetInt("equippedMeleeId", 1012);
        Prefs::SetInt("equippedRangedId", 2010);
        Prefs::SetInt("equippedBullets", 3010);
        Prefs::SetInt("EquippedArmors_0", 4011);
        Prefs::SetInt("EquippedArmors_2", 4211);
        Prefs::SetInt("EquipItemLevel301", 45);
        DropStores();
    }
};

TEST_F(PlayerDataTest, StatsFromLevelLoadoutAndSkills) {
    PlayerData data(nullptr);
    const auto& r = *data.m_oData_QDX;
    EXPECT_FLOAT_EQ(r.m_fHP, 590);  // 500 + knife 10 + helmet 50 + boots 30
    EXPECT_FLOAT_EQ(r.m_fMeleeHitRate, 95);
    EXPECT_FLOAT_EQ(r.m_fRangedHitRate, 93);  // 85 + gun 5 + bullets 3
    EXPECT_FLOAT_EQ(r.m_fMeleeAvoidRate, 9);  // 5 + knife 1 + armour 2 + 1
    EXPECT_FLOAT_EQ(r.m_fRangedAvoidRate, 8);
    EXPECT_FLOAT_EQ(r.m_fMeleeCriticalRate, 8);
    EXPECT_FLOAT_EQ(r.m_fRangedCriticalRate, 9);
    EXPECT_FLOAT_EQ(r.m_fMeleeCriticalDamage, 30);
    EXPECT_FLOAT_EQ(r.m_fRangedCriticalDamage, 25);
    EXPECT_FLOAT_EQ(r.m_fMinMeleeDamage, 80);  // 60 and 90, +20 from the skill
    EXPECT_FLOAT_EQ(r.m_fMaxMeleeDamage, 110);
    EXPECT_FLOAT_EQ(r.m_fMinRangedDamage, 80);
    EXPECT_FLOAT_EQ(r.m_fMaxRangedDamage, 110);
    EXPECT_FLOAT_EQ(r.m_fMeleeDefense, 37);  // 20 + 4 + 8 + 5
    EXPECT_FLOAT_EQ(r.m_fRangedDefense, 35);
    EXPECT_FLOAT_EQ(r.m_fSunder, 18);  // 2 + 1 + 10 + 5
    EXPECT_FLOAT_EQ(data.MeleeAttackInterval(), 0.5f);
    EXPECT_FLOAT_EQ(data.RangedAttackInterval(), 0.7f);
    EXPECT_FLOAT_EQ(data.GetGrenadeDamage(), 385);  // 10 + (300 + 450) / 2
    EXPECT_FLOAT_EQ(data.GetMolotovDamage(), 385);
    EXPECT_FLOAT_EQ(data.GetGrenadeCDTime(), 8);
    EXPECT_FLOAT_EQ(data.GetHealBuff(), 368);  // 20 + (200 + 260) / 2 + 0.2 x 590
    EXPECT_FLOAT_EQ(data.GetHealCDTime(), 15);
    EXPECT_FLOAT_EQ(r.m_fLevelTimeBuff, 1.1f);
    EXPECT_FLOAT_EQ(data.NormalRunSpeed(), 4);
    EXPECT_FLOAT_EQ(data.QuickRunCDTime(), 3);
    EXPECT_EQ(data.GetUpNeedExp(), 100);
    EXPECT_EQ(data.GetBulletType(), EuBullet::eu_pistol_1);
    EXPECT_EQ(data.GetBulletCount(), 45);

    // The player as target: defence 37 (35 ranged) against an attacker of level 10, sunder 20.
    EXPECT_FLOAT_EQ(data.MeleeArmorFreeRate(10), 37.0f / 587.0f);
    EXPECT_FLOAT_EQ(data.RangedArmorFreeRate(10, 20), 15.0f / 585.0f);
    // The table rows stay as read: the skill changed copies.
    EXPECT_FLOAT_EQ(Store()->GetMeleeEquipData()->m_fMinATK, 60);
}

// The tables here hold two of the player's skills: each other skill id the store looks up is told
// with the table that lacks it.
TEST_F(PlayerDataTest, SkillIdsATableLacksAreToldWithTheTable) {
    engine::LogCapture log;
    PlayerData data(nullptr);
    EXPECT_EQ(log.Count("INVALID SKILL ID202 in Data/QDX_TableData/SkillDataTable.txt"), 1);
    EXPECT_TRUE(
        log.Contains("indexoutofbrounds-1, a skill Data/QDX_TableData/SkillDataTable.txt does not hold"));
    EXPECT_FALSE(log.Contains("INVALID SKILL ID201 "));
}

TEST_F(PlayerDataTest, AMeleeWeaponPastItsMaximumLevelFightsWithBareHandsNotWithNoDamage) {
    Prefs::SetInt("equippedMeleeId", 1016);  // no such row
    DropStores();
    PlayerData data(nullptr);
    const auto& r = *data.m_oData_QDX;
    EXPECT_FLOAT_EQ(r.m_fMinMeleeDamage, 50);  // bare hands 30 and 45, +20 from the skill
    EXPECT_FLOAT_EQ(r.m_fMaxMeleeDamage, 65);
    EXPECT_FLOAT_EQ(data.MeleeAttackInterval(), 0.6f);
}

TEST_F(PlayerDataTest, DamageRollsDrawDamageHitAndCriticalInOrder) {
    PlayerData data(nullptr);
    auto& r = *data.m_oData_QDX;
    constexpr uint32_t seed = 2024;
    auto draws = [](int n) {
        Random::InitState(seed);
        std::vector<float> out;
        out.push_back(Random::Range(80.0f, 110.0f));
        for (int i = 1; i < n; ++i) out.push_back(Random::Range(0.001f, 100.001f));
        return out;
    };

    // A hit rate equal to the avoid rate misses on every roll and draws no critical.
    const float after = (Random::InitState(seed), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f),
                         Random::Range(0.0f, 1.0f));
    Random::InitState(seed);
    EXPECT_FLOAT_EQ(data.MeleeAttackPower(0.2f, 95), 0);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), after);  // two draws taken, not three

    // A certain hit, never critical: (1 - f) x d.
    r.m_fMeleeCriticalRate = 0;
    auto d = draws(3);
    Random::InitState(seed);
    EXPECT_FLOAT_EQ(data.MeleeAttackPower(0.2f, -10), (1.0f - 0.2f) * d[0]);

    // Always critical: the critical damage (30) is added before the armour-free rate.
    r.m_fMeleeCriticalRate = 101;
    Random::InitState(seed);
    EXPECT_FLOAT_EQ(data.MeleeAttackPower(0.25f, -10), (1.0f - 0.25f) * (d[0] + 30.0f));

    // The ranged roll uses the ranged numbers: 80 to 110, critical damage 25, hit 93.
    r.m_fRangedCriticalRate = 101;
    Random::InitState(seed);
    EXPECT_FLOAT_EQ(data.RangedAttackPower(0.5f, -10), 0.5f * (d[0] + 25.0f));
    Random::InitState(seed);
    EXPECT_FLOAT_EQ(data.RangedAttackPower(0.5f, 93), 0);

    // With the real rates the outcome follows the second and third draws.
    r.m_fMeleeCriticalRate = 8;
    for (uint32_t s = 1; s <= 40; ++s) {
        Random::InitState(s);
        const float dd = Random::Range(80.0f, 110.0f), hit = Random::Range(0.001f, 100.001f);
        const float crit = Random::Range(0.001f, 100.001f);
        const float expected = 95.0f - 9.0f < hit ? 0.0f : 0.9f * (dd + (8.0f > crit ? 30.0f : 0.0f));
        Random::InitState(s);
        EXPECT_FLOAT_EQ(data.MeleeAttackPower(0.1f, 9), expected) << s;
    }
}

TEST_F(PlayerDataTest, KillRewardsTakeTheBuffsAndALevelUpRebuildsTheRecord) {
    PlayerData data(nullptr);
    data.m_oData_QDX->m_fKillNPCEXPBuff = 1.5f;
    const int dollars = Store()->GetDollar();
    data.AddExpAndDollar(15, 10);
    EXPECT_EQ(Store()->GetPlayerExp(), 22);  // 22.5 truncated
    EXPECT_EQ(Store()->GetDollar(), dollars + 10);
    EXPECT_FLOAT_EQ(data.GetHP(), 590);

    data.AddExpAndDollar(60, 0);  // 22 + 90 passes 100
    EXPECT_EQ(Store()->GetPlayerLevel(), 2);
    EXPECT_EQ(Store()->GetPlayerExp(), 12);
    EXPECT_EQ(data.GetUpNeedExp(), 150);
    EXPECT_FLOAT_EQ(data.GetHP(), 690);  // the level-2 row
    EXPECT_FLOAT_EQ(data.m_oData_QDX->m_fKillNPCEXPBuff, 1);
}

TEST_F(PlayerDataTest, PickedUpWeaponsOfAStoryRunSurviveTheSceneChange) {
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    Store()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(2);
    NormalModeLevel& level = *Store()->m_oNormalModeLevel;
    level.m_bPickedUpMeleeWeapon = true;
    level.m_iMeleeWeaponId = 104;
    level.m_iMeleeWeaponLevel = 0;
    level.m_bPickedUpRangedWeapon = true;
    level.m_iRangedWeaponId = 202;
    level.m_iRangedWeaponLevel = 1;
    level.m_iBulletId = 302;
    level.m_iBulletCount = 12;
    level.m_bAdjustLevelTimeBySkill = true;
    level.m_fLeftTime = 100;

    PlayerData first(nullptr);
    EXPECT_FLOAT_EQ(first.m_oData_QDX->m_fMinMeleeDamage, 120);  // axe 100, +20
    EXPECT_EQ(first.rangedEquip->m_iID, 2021);
    EXPECT_EQ(first.bulletEquip->m_iID, 3020);
    EXPECT_EQ(first.GetBulletType(), EuBullet::eu_pistol_2);
    EXPECT_EQ(first.GetBulletCount(), 12);
    EXPECT_FLOAT_EQ(first.Sunder(), 2 + 9);
    EXPECT_FLOAT_EQ(level.m_fLeftTime, 110);  // stretched once
    EXPECT_FALSE(level.m_bAdjustLevelTimeBySkill);

    PlayerData second(nullptr);  // the next scene of the same level
    EXPECT_EQ(second.rangedEquip->m_iID, 2021);
    EXPECT_FLOAT_EQ(level.m_fLeftTime, 110);

    // A weapon picked up later in the run, and a survival run that takes the loadout.
    second.ChangeRangedWeapon(201, 0, 301, 30);
    EXPECT_FLOAT_EQ(second.m_oData_QDX->m_fMinRangedDamage, 80);
    EXPECT_EQ(second.GetBulletType(), EuBullet::eu_pistol_1);
    EXPECT_EQ(second.GetBulletCount(), 30);
    second.ChangeMeleeWeapon(101, 2);
    EXPECT_FLOAT_EQ(second.m_oData_QDX->m_fMinMeleeDamage, 80);
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
    PlayerData survival(nullptr);
    EXPECT_EQ(survival.meleeEquip->m_iID, 1012);
}

TEST_F(PlayerDataTest, WithoutAGunTheRangedFieldsKeepWhatTheRecordHeld) {
    Prefs::SetInt("equippedRangedId", -1);
    Prefs::SetInt("equippedBullets", -1);
    Prefs::SetInt("equippedMeleeId", -1);
    DropStores();
    PlayerData data(nullptr);
    EXPECT_EQ(data.rangedEquip, nullptr);
    EXPECT_FLOAT_EQ(data.m_oData_QDX->m_fMinRangedDamage, 0);
    EXPECT_FLOAT_EQ(data.m_oData_QDX->m_fMinMeleeDamage, 50);  // bare hands 30, +20
    EXPECT_EQ(data.GetBulletType(), EuBullet::eu_null);
    data.ChangeRangedWeapon(201, 0, 301, 5);
    EXPECT_FLOAT_EQ(data.m_oData_QDX->m_fMinRangedDamage, 80);
}
