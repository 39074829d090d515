/*
 * Builds enemy rows as text, loads them and checks the parsed fields, the weapon numbers turned
 * into enum values, and the rows that are refused. Item ids, counts and percents of the drops sit
 * in parallel lists, so a row whose lists differ in length cannot be used. Lookups return a
 * pointer to the table's own row, and a user who wants to scale an enemy works on a copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "engine/core/Log.h"
#include "foundation/tables/EnemyDataTable.h"

using QDX_DATA_TABLE::EnemyDataTable;

namespace {

// An enemy row with the given melee and ranged weapon fields.
std::string Row(int id, const std::string& melee, const std::string& ranged,
                const std::string& drops = "1:5,521:1", const std::string& percents = "40,8") {
    // Counted from 0, the melee weapon is field 3, the ranged one field 4, the drops field 7 and
    // their percents field 8; the error messages use these numbers.
    return std::to_string(id) + ">3>Guard>" + melee + ">" + ranged + ">14>7>" + drops + ">" + percents +
           ">11.5>1.5>80>75>9>1.2>70>55>120>16>5>0.5>3>3>2>1\n";
}

}  // namespace

class EnemyDataTableTest : public TableTest {};

TEST_F(EnemyDataTableTest, ReadsARow) {
    WriteTable("EnemyDataTable", Row(103, "102", "201"));
    EnemyDataTable table;
    const auto* row = table.GetEnemyDataByID(103);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_iLevelID, 3);
    EXPECT_EQ(row->m_strName, "Guard");
    // The text 1:5,521:1 is split into ids and counts, and index 1 of the three lists then means
    // item 521, count 1, at 8 percent.
    EXPECT_EQ(row->m_arrDropConsumeItemID, (std::vector<int>{1, 521}));
    EXPECT_EQ(row->m_arrDropConsumeItemCount, (std::vector<int>{5, 1}));
    EXPECT_EQ(row->m_arrDropPercent, (std::vector<int>{40, 8}));
    EXPECT_FLOAT_EQ(row->m_fMeleeAttackPower, 11.5f);
    EXPECT_FLOAT_EQ(row->m_fRangedAttackInternal, 1.2f);
    EXPECT_FLOAT_EQ(row->m_iHP, 120.0f);  // integer text kept as a real
    EXPECT_FLOAT_EQ(row->m_fDefend, 16.0f);
    EXPECT_EQ(row->m_strStage1, "3");
    EXPECT_EQ(row->m_strStage3, "1");
}

TEST_F(EnemyDataTableTest, WeaponMapping) {
    struct Case {
        std::string melee, ranged;
        EuWeaponType meleeWeapon, rangedWeapon;
    };
    // The two fields are mapped by different rules: 0 is bare hands for melee but no weapon for
    // ranged, and -1 is a hammer for melee but no weapon for ranged. Numbers that fit no ranged
    // weapon, such as 211 or 100, also give eu_null.
    const Case cases[] = {
        {"", "0", EuWeaponType::eu_hammer, EuWeaponType::eu_null},  // empty melee field reads -1
        {"102", "104", EuWeaponType::eu_baton, EuWeaponType::eu_axe},
        {"0", "205", EuWeaponType::eu_bare_handed, EuWeaponType::eu_machinegun_2},
        {"-4", "211", EuWeaponType::eu_knuckle, EuWeaponType::eu_null},
        {"101", "210", EuWeaponType::eu_knife, EuWeaponType::eu_bow},
        {"103", "100", EuWeaponType::eu_wrench, EuWeaponType::eu_null},
        {"104", "-1", EuWeaponType::eu_axe, EuWeaponType::eu_null},
    };
    std::string text;
    // The id is 100 plus the case's index, so the loop below finds each row again and a failure
    // names its case.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        text += Row(100 + i, cases[i].melee, cases[i].ranged);
    WriteTable("EnemyDataTable", text);
    EnemyDataTable table;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const auto* row = table.GetEnemyDataByID(100 + i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->MeleeWeapon(), cases[i].meleeWeapon) << i;
        EXPECT_EQ(row->RangedWeapon(), cases[i].rangedWeapon) << i;
    }
}

TEST_F(EnemyDataTableTest, ACopyScaledByItsUserLeavesTheRowAsLoaded) {
    WriteTable("EnemyDataTable", Row(650, "102", "205"));
    EnemyDataTable table;
    const auto* row = table.GetEnemyDataByID(650);
    ASSERT_NE(row, nullptr);
    EnemyDataTable::EnemyData copy(*row);
    copy.m_iHP *= 3;
    copy.m_fDefend *= 3;
    copy.m_fMeleeAttackPower *= 3;
    // A list is changed as well as plain numbers, because a copy that shared the list's storage
    // would alter the loaded row too.
    copy.m_arrDropPercent[0] = 99;
    EXPECT_EQ(copy.m_iLevelID, row->m_iLevelID);
    EXPECT_FLOAT_EQ(row->m_iHP, 120.0f);
    EXPECT_FLOAT_EQ(row->m_fDefend, 16.0f);
    EXPECT_FLOAT_EQ(row->m_fMeleeAttackPower, 11.5f);
    EXPECT_EQ(row->m_arrDropPercent[0], 40);
    EXPECT_EQ(table.GetEnemyDataByID(650), row);
}

TEST_F(EnemyDataTableTest, MissLogsTheIdAndBadDropListsSkipTheRow) {
    // Row 101 has two items but one percent, row 102 has a semicolon where a colon belongs, and
    // row 103 has both lists empty. Only the last one is kept.
    WriteTable("EnemyDataTable", Row(101, "102", "0", "1:5,521:1", "40") + Row(102, "102", "0", "1;5", "40") +
                                     Row(103, "102", "0", "", ""));
    engine::LogCapture log;
    EnemyDataTable table;
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_TRUE(log.Contains("EnemyDataTable line 1 field 8: 1 drop percents for 2 drop items, row skipped"));
    EXPECT_TRUE(log.Contains("EnemyDataTable line 2 field 7"));
    // No drops at all is allowed: the NPC only pays its experience and dollars.
    const auto* quiet = table.GetEnemyDataByID(103);
    ASSERT_NE(quiet, nullptr);
    EXPECT_TRUE(quiet->m_arrDropConsumeItemID.empty());

    // Loading has already logged the two skipped rows, so the log is emptied to show that a miss
    // writes exactly one line.
    log.Clear();
    EXPECT_EQ(table.GetEnemyDataByID(7), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("NO EXIST ID 7"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
}
