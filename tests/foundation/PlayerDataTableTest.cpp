/*
 * Checks the two ways of looking up a player level in its table. FindDataByLevelID wants an exact
 * match, and gives null and an error on a miss. RowForLevel falls back to a neighbouring row, so
 * the game has usable stats for a saved level the table lacks.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/core/Log.h"
#include "foundation/tables/PlayerDataTable.h"

class PlayerDataTableTest : public TableTest {};

TEST_F(PlayerDataTableTest, FindsALevelAndLogsAMissWithoutTheLevel) {
    WriteTable("PlayerDataTable",
               "1>100>3>0>1.5>2>200>10>90>85>5>6>5.5>0.25\n"
               "2>164>4>2>2>5>240>18>91>86>7>8>6.5>1\n");
    PlayerDataTable table;
    // The argument is matched against the first column, not the position of the row.
    const auto* row = table.FindDataByLevelID(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_iExpToLevel, 100);
    EXPECT_EQ(row->m_iRewardSkillPoint, 3);
    EXPECT_FLOAT_EQ(row->m_fExtraDamgeOfMolotov, 1.5f);
    EXPECT_FLOAT_EQ(row->m_fExtraBuffOfHeal, 2.0f);
    EXPECT_EQ(row->m_iCriticalHitPercent, 6);
    EXPECT_FLOAT_EQ(row->m_fCriticalDamage, 5.5f);
    EXPECT_FLOAT_EQ(row->m_fSunder, 0.25f);
    EXPECT_EQ(table.FindDataByLevelID(2)->m_iMeleeHitPercent, 91);

    engine::LogCapture log;
    EXPECT_EQ(table.FindDataByLevelID(51), nullptr);
    // Exactly one line, so the successful lookups above logged nothing and a miss is not told
    // twice.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].second, "NOT FIND player id 51 in Data/QDX_TableData/PlayerDataTable.txt");
}

// A saved level the table lacks plays with the nearest row below it (above it when none is below),
// told once with the table: without a row the player would enter every level with no health.
TEST_F(PlayerDataTableTest, ALevelWithoutItsRowPlaysWithTheNearestRowAndIsToldOnce) {
    WriteTable("PlayerDataTable",
               "2>100>3>0>1.5>2>200>10>90>85>5>6>5.5>0.25\n"
               "4>164>4>2>2>5>240>18>91>86>7>8>6.5>1\n");
    PlayerDataTable table;
    engine::LogCapture log;
    EXPECT_EQ(table.RowForLevel(4)->m_iLevelID, 4);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(table.RowForLevel(3)->m_iLevelID, 2);
    // Asked again on purpose: the same row comes back, but no second line is logged for level 3.
    EXPECT_EQ(table.RowForLevel(3)->m_iLevelID, 2);
    // Level 50 lies above all rows and takes the highest, 4. Level 1 has none below it, so it
    // takes the nearest above, 2.
    EXPECT_EQ(table.RowForLevel(50)->m_iLevelID, 4);
    EXPECT_EQ(table.RowForLevel(1)->m_iLevelID, 2);
    // Four fallback lookups but three lines: one each for levels 3, 50 and 1.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(
        log.Lines()[0].second,
        "NOT FIND player id 3 in Data/QDX_TableData/PlayerDataTable.txt; the player plays with the row of "
        "level 2");
    EXPECT_GT(table.RowForLevel(3)->m_fHP, 0);
}
