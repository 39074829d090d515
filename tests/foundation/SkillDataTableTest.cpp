/*
 * Checks how skill rows become changes to a player record, changed copies of equipment, or display
 * text. Rows are written to a table file first, because each table reads them when it is
 * constructed. Learned levels come from a store whose list follows row order, not skill ids; a
 * null store will do where the test passes the level itself. Broken rows are dropped at load with
 * a log line, and the lookups then treat them as absent.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "TestStore.h"
#include "engine/core/Log.h"
#include "foundation/stores/PlayerData_QDX.h"
#include "foundation/tables/SkillDataTable.h"

using QDX_DATA_TABLE::EquipDataTable;
using QDX_DATA_TABLE::PlayerData_QDX;
using QDX_DATA_TABLE::SkillDataTable;

class SkillDataTableTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // Cells are id, kind and parameters. Kind 1 holds a percent per level in its first
        // parameter; kinds 2 and 3 hold a stat code, then an amount, then a percent. The row
        // numbers noted here are the positions used in the MakeStore lists, so inserting a row
        // shifts those levels.
        WriteTable("SkillDataTable",
                   "201>2>1>2>\n"     // 0: stat code 1, +2 per level
                   "206>1>10>>\n"     // 1: reward +10% per level
                   "210>1>4>>\n"      // 2
                   "214>1>5>>\n"      // 3: melee interval -5% per level
                   "216>1>5>>\n"      // 4: reward +5% per level
                   "225>2>1>>10\n"    // 5: stat code 1, +10% per level
                   "227>2>3>3>\n"     // 6: stat code 3
                   "229>2>4>>\n"      // 7: neither amount nor percent
                   "101>3>1>10>\n"    // 8: full-star, melee damage +10 per level
                   "108>3>3>>20\n"    // 9: full-star, health +20%
                   "112>3>1>10>\n");  // 10: outside the full-star ids
    }
    // Ranged damage is left at its default, which StatCodeRule expects to find still at 0.
    static PlayerData_QDX Record() {
        PlayerData_QDX data;
        data.m_fMinMeleeDamage = 10;
        data.m_fMaxMeleeDamage = 20;
        data.m_fMeleeAttackInternal = 1.0f;
        data.m_fKillNPCRewardBuff = 1.0f;
        return data;
    }
};

TEST_F(SkillDataTableTest, PercentSkills) {
    SkillDataTable table(nullptr);
    PlayerData_QDX data = Record();
    table.DealSkill(214, 3, data);
    // 5% times level 3 takes 15% off 1.0.
    EXPECT_FLOAT_EQ(data.m_fMeleeAttackInternal, 0.85f);
    table.DealSkill(206, 2, data);
    table.DealSkill(216, 1, data);
    // The two rewards add up instead of compounding: 1.0 + 0.20 + 0.05 is 1.25, where 1.2 x 1.05
    // would give 1.26.
    EXPECT_FLOAT_EQ(data.m_fKillNPCRewardBuff, 1.25f);
}

TEST_F(SkillDataTableTest, StatCodeRule) {
    SkillDataTable table(nullptr);
    PlayerData_QDX added = Record();
    table.DealSkill(201, 3, added);
    // The amount is 2 x level 3, so 6 is added to both ends of the damage range.
    EXPECT_FLOAT_EQ(added.m_fMinMeleeDamage, 16);
    EXPECT_FLOAT_EQ(added.m_fMaxMeleeDamage, 26);
    PlayerData_QDX scaled = Record();
    table.DealSkill(225, 2, scaled);
    // With a percent in place of an amount the stat is scaled: 10% x level 2 turns 10 into 12 and
    // 20 into 24.
    EXPECT_FLOAT_EQ(scaled.m_fMinMeleeDamage, 12);
    EXPECT_FLOAT_EQ(scaled.m_fMaxMeleeDamage, 24);
    EXPECT_FLOAT_EQ(scaled.m_fMinRangedDamage, 0);

    engine::LogCapture log;
    PlayerData_QDX untouched = Record();
    table.DealSkill(101, 1, untouched);  // not a player skill
    table.DealSkill(205, 1, untouched);  // no row
    EXPECT_FLOAT_EQ(untouched.m_fMinMeleeDamage, 10);
    // Both calls leave the record alone, but only one of them logs this message.
    EXPECT_EQ(log.Count("not deal id"), 1);
}

TEST_F(SkillDataTableTest, LearnedPlayerSkillsApplyInAscendingOrder) {
    // 201 adds before 225 multiplies: 1.2 x (10 + 2) and 1.2 x (20 + 2).
    auto store = MakeStore({1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0});
    // Position 0 is 201 at level 1 and position 5 is 225 at level 2; a 0 means not learned.
    // Applied the other way round, the minimum would be 10 x 1.2 + 2 = 14 instead of 14.4.
    SkillDataTable table(&store);
    PlayerData_QDX data = Record();
    table.EnhancePlayerDataBySkill(data);
    EXPECT_FLOAT_EQ(data.m_fMinMeleeDamage, 14.4f);
    EXPECT_FLOAT_EQ(data.m_fMaxMeleeDamage, 26.4f);
    EXPECT_FLOAT_EQ(data.m_fKillNPCRewardBuff, 1.0f);  // 206 not learned
}

TEST_F(SkillDataTableTest, FullStarSkillsChangeCopiesOnly) {
    auto store = MakeStore({0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1});
    SkillDataTable table(&store);
    EquipDataTable::EquipData knife;
    knife.m_fMinATK = 14;
    knife.m_fMaxATK = 20;
    knife.m_iSkillID = 101;
    auto enhanced = table.WeaponSkillEnhance(EuWeaponType::eu_knife, &knife);
    ASSERT_NE(enhanced, nullptr);
    // Skill 101 is learned at level 2, so 2 x 10 is added to both attack values. The knife passed
    // in must keep its 14, since the result is a separate copy.
    EXPECT_FLOAT_EQ(enhanced->m_fMinATK, 34);
    EXPECT_FLOAT_EQ(enhanced->m_fMaxATK, 40);
    EXPECT_FLOAT_EQ(knife.m_fMinATK, 14);

    EquipDataTable::EquipData cap;
    cap.m_fHP = 50;
    cap.m_iSkillID = 108;
    // 20% at level 1 raises 50 to 60.
    EXPECT_FLOAT_EQ(table.ArmorsSkillEnhance(&cap)->m_fHP, 60);
    EXPECT_EQ(table.ArmorsSkillEnhance(nullptr), nullptr);

    engine::LogCapture log;
    // 112 has a learned row but lies outside the full-star ids, while 100 and 0 have no row. All
    // three give unchanged values without a log line.
    for (int id : {112, 100, 0}) {
        EquipDataTable::EquipData other = knife;
        other.m_iSkillID = id;
        EXPECT_FLOAT_EQ(table.ArmorsSkillEnhance(&other)->m_fMinATK, 14) << id;
    }
    EXPECT_TRUE(log.Lines().empty());

    auto unlearned = MakeStore({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    SkillDataTable locked(&unlearned);
    // At level 0 the caller still gets a usable result with the plain values, not null, and the
    // log tells why.
    EXPECT_FLOAT_EQ(locked.WeaponSkillEnhance(EuWeaponType::eu_knife, &knife)->m_fMinATK, 14);
    EXPECT_TRUE(log.Contains("SKILL IS UNLOCK"));
}

TEST_F(SkillDataTableTest, ShownBuffText) {
    SkillDataTable table(nullptr);
    struct Case {
        int id, level;
        const char* text;
    };
    // A percent skill shows its sign and an amount does not: 4 x 5 gives "20%", 2 x 2 gives "4".
    for (Case c : {Case{210, 5, "20%"}, Case{201, 2, "4"}, Case{227, 2, "6"}, Case{225, 3, "30%"}})
        EXPECT_EQ(table.FindSkillData(c.id)->GetSkillBuff(c.level), c.text) << c.id;
    engine::LogCapture log;
    EXPECT_EQ(table.FindSkillData(229)->GetSkillBuff(1), "");
    EXPECT_TRUE(log.Contains("error deal type 229"));
    EXPECT_EQ(table.FindSkillData(101)->GetSkillBuff(1), "");
    EXPECT_TRUE(log.Contains("not deal id 101"));
}

TEST_F(SkillDataTableTest, LookupsAndBadParameters) {
    WriteTable("SkillDataTable", "201>2>1>2>\n202>2>2>x>\n");
    engine::LogCapture load;
    SkillDataTable table(nullptr);
    EXPECT_EQ(table.GetCount(), 1);
    // Lines are counted from 1 but fields from 0, so field 3 is the fourth cell.
    EXPECT_TRUE(load.Contains("SkillDataTable line 2 field 3: \"x\" is not a number, row skipped"));
    engine::LogCapture log;
    EXPECT_EQ(table.GetSkillIndexByID(201), 0);
    // FindSkillData is silent on a miss; the two lookups below it log one line each, hence the
    // count of 2.
    EXPECT_EQ(table.FindSkillData(202), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(table.GetSkillIndexByID(202), -1);
    EXPECT_EQ(table.GetSkillDataItemByID(202), nullptr);
    EXPECT_EQ(log.Count("INVALID SKILL ID202"), 2);
}

// Cells that would overflow an int once read or multiplied by a level skip their row.
TEST_F(SkillDataTableTest, OutOfRangeParametersSkipTheirRow) {
    WriteTable("SkillDataTable",
               "201>2>1>2>\n"
               "206>1>3e11>>\n"
               "207>1>inf>>\n"
               "208>1>nan>>\n"
               "225>2>1>>-5e6\n"
               "226>2>1>1e39>\n"
               "227>2>3>1000000>\n");
    engine::LogCapture load;
    SkillDataTable table(nullptr);
    // Rows 201 and 227 survive. The limit is inclusive, as 227 holds exactly 1000000.
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_TRUE(
        load.Contains("SkillDataTable line 2 field 2: \"3e11\" is outside -1000000 to 1000000, row skipped"));
    EXPECT_TRUE(load.Contains("SkillDataTable line 3 field 2: \"inf\" is not a number, row skipped"));
    EXPECT_TRUE(load.Contains("SkillDataTable line 4 field 2"));
    EXPECT_TRUE(
        load.Contains("SkillDataTable line 5 field 4: \"-5e6\" is outside -1000000 to 1000000, row skipped"));
    EXPECT_TRUE(load.Contains("SkillDataTable line 6 field 3"));
    // The biggest amount allowed times a high level still reads right.
    EXPECT_EQ(table.FindSkillData(227)->GetSkillBuff(5000), "5000000000");
}
