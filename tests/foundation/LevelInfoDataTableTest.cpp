/*
 * Checks how the level table turns lines of text into level records and raffle cells. A line is
 * cut at ">" into fields, and each raffle field goes through SplitRaffleData, which deals its
 * pieces alternately into two parallel vectors, types and counts. An empty field gives a null cell
 * and keeps its row, while a malformed one drops the whole row with a log line. The tests write
 * the table text before they build the table that reads it.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/core/Log.h"
#include "foundation/tables/LevelInfoDataTable.h"

using QDX_DATA_TABLE::LevelInfoDataTable;

class LevelInfoDataTableTest : public TableTest {};

TEST_F(LevelInfoDataTableTest, RowsByIndexPicturesAndCells) {
    WriteTable("LevelInfoTable",
               "0>0>1>null>0>0>0>0>1:2000>1:4000>2:12>2:25>>>>\n"
               "1>500>1>7>650>280>190>85>1:500,2:5>101:1>1:3800>3:60>1:10>2:1>4:3>521:2\n");
    LevelInfoDataTable table;
    ASSERT_EQ(table.GetCount(), 2);
    engine::LogCapture log;
    EXPECT_EQ(table.Item(-1), nullptr);
    EXPECT_EQ(table.Item(2), nullptr);
    // An index just below or just past the rows gives null silently, so callers can probe for the
    // end without filling the log.
    EXPECT_TRUE(log.Lines().empty());

    const auto* survival = table.Item(0);
    // The word "null" in a number field reads as 0 and does not spoil the row.
    EXPECT_EQ(survival->m_iSceneTextureId, 0);
    EXPECT_EQ(survival->m_arrRepeatWinRaffleData[0], nullptr);  // empty cell
    EXPECT_EQ(survival->ToString(), "");

    const auto* level = table.Item(1);
    EXPECT_EQ(level->m_iLimitTime, 500);
    EXPECT_EQ(level->m_iSceneTextureId, 7);
    EXPECT_EQ(level->m_iFirstWinRewardBanknoteCount, 650);
    EXPECT_EQ(level->m_iRepeatRewardExp, 85);
    // First-win cells come from the four fields after the experience reward, repeat-win cells from
    // the last four. Here "1:500,2:5" becomes types 1 and 2 with counts 500 and 5.
    const auto& cell = *level->m_arrFirstWinRaffleData[0];
    EXPECT_EQ(cell.m_arrType, (std::vector<int>{1, 2}));
    EXPECT_EQ(cell.m_arrCount, (std::vector<int>{500, 5}));
    EXPECT_EQ(level->m_arrFirstWinRaffleData[1]->m_arrType, (std::vector<int>{101}));
    EXPECT_EQ(level->m_arrRepeatWinRaffleData[3]->m_arrCount, (std::vector<int>{2}));
}

TEST_F(LevelInfoDataTableTest, SplitRaffleDataCutsColonsAndCommasAlike) {
    EXPECT_EQ(LevelInfoDataTable::SplitRaffleData(""), nullptr);
    auto cell = LevelInfoDataTable::SplitRaffleData("1:500,2:5");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_arrType, (std::vector<int>{1, 2}));
    EXPECT_EQ(cell->m_arrCount, (std::vector<int>{500, 5}));
    // One pass over both separators: "1,500:2,5" is the same cell; a lone trailing piece is dropped.
    EXPECT_EQ(LevelInfoDataTable::SplitRaffleData("1,500:2,5")->m_arrCount, (std::vector<int>{500, 5}));
    EXPECT_EQ(LevelInfoDataTable::SplitRaffleData("1:500,2")->m_arrType, (std::vector<int>{1}));
    // Empty and malformed text both return null, so the flag is what marks text as bad. It starts
    // true so that only the call can have cleared it.
    bool ok = true;
    EXPECT_EQ(LevelInfoDataTable::SplitRaffleData("1:x", &ok), nullptr);
    EXPECT_FALSE(ok);
}

TEST_F(LevelInfoDataTableTest, ABadCellSkipsItsRow) {
    WriteTable("LevelInfoTable", "1>500>1>2>650>280>190>85>1:500>1:x>1:3800>3:60>1:10>2:1>4:3>521:2\n");
    engine::LogCapture log;
    LevelInfoDataTable table;
    EXPECT_EQ(table.GetCount(), 0);
    // The message counts lines from 1 but fields from 0: "1:x" is the tenth field and is reported
    // as field 9.
    EXPECT_TRUE(log.Contains(
        "LevelInfoTable line 1 field 9: \"1:x\" is not a list of type:count pairs, row skipped"));
}
