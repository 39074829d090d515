/*
 * Loads a short table of equipment stats and checks lookup by equipment id, by item and level, and
 * by row index, along with the logging of misses. An equipment id joins the item id and the level
 * as item * 10 + level, so each level of an item has its own row.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/core/Log.h"
#include "foundation/tables/EquipDataTable.h"

using QDX_DATA_TABLE::EquipDataTable;

class EquipDataTableTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // The table is written before a test builds its EquipDataTable, so each test starts from
        // these same rows.
        WriteTable("EquipDataTable",
                   "1000>8>12>0.6>0>0>0>0>0>0>0>0>Attack\n"
                   ">separator line>\n"
                   "1010>14>20>0.5>1>2>5>3>5>7.5>0.5>0>Attack,Accuracy,Critical Rate\n"
                   "1013>24>33>0.5>0>0>8>0>6.5>11>0>0>Attack\n"
                   "3010>0>0>0>0>0>0>0>0>0>0>0>\n");
    }
};

TEST_F(EquipDataTableTest, LooksUpByItemAndLevel) {
    engine::LogCapture log;
    EquipDataTable table;
    EXPECT_EQ(table.GetCount(), 4);  // the line starting with '>' is no row
    EXPECT_TRUE(log.Lines().empty());
    // Item 101 at level 3 is row 101 * 10 + 3 = 1013. Level -1 is read as level 0 and gives 1010.
    EXPECT_EQ(table.GetEquipData(101, 3)->m_iID, 1013);
    EXPECT_EQ(table.GetEquipData(101, -1)->m_iID, 1010);
    EXPECT_EQ(table.GetEquipData(100, 0)->m_iID, 1000);
    const auto* knife = table.FindEquipByID(1010);
    EXPECT_FLOAT_EQ(knife->m_fMinAttackInternal, 0.5f);
    EXPECT_FLOAT_EQ(knife->m_fExtraCriticalDamage, 7.5f);
    EXPECT_EQ(knife->m_arrCapacityBar, (std::vector<std::string>{"Attack", "Accuracy", "Critical Rate"}));
    EXPECT_TRUE(table.FindEquipByID(3010)->m_arrCapacityBar.empty());
}

TEST_F(EquipDataTableTest, MissesAreLogged) {
    EquipDataTable table;
    engine::LogCapture log;
    EXPECT_EQ(table.FindEquipByID(301), nullptr);  // an item id, not an equipment id
    EXPECT_TRUE(log.Contains("invalid equip ID  301"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Info), 1);
    // With four rows the last index is 3, so 4 is the first one past the end.
    EXPECT_EQ(table.Item(4), nullptr);
    EXPECT_EQ(table.Item(-1), nullptr);
    EXPECT_EQ(log.Count("INVALID index"), 2);
}

TEST_F(EquipDataTableTest, ACopyCarriesEveryFieldAndLeavesTheRow) {
    EquipDataTable table;
    const auto* knife = table.FindEquipByID(1010);
    EquipDataTable::EquipData copy(*knife);
    EXPECT_FLOAT_EQ(copy.m_fExtraCriticalDamage, 7.5f);
    EXPECT_FLOAT_EQ(copy.m_fSunder, 0.5f);
    EXPECT_FLOAT_EQ(copy.m_fHP, 1.0f);
    EXPECT_EQ(copy.m_arrCapacityBar, knife->m_arrCapacityBar);
    // Writing to the copy and then looking the row up again shows that later readers still get the
    // loaded 14.
    copy.m_fMinATK = 99;
    EXPECT_FLOAT_EQ(table.FindEquipByID(1010)->m_fMinATK, 14.0f);
}
