/*
 * Checks the skill price table: reading its rows, looking skills up and paying for the next level
 * from a store. Each row ends in honor:dollar cells, one for each level between its begin and max
 * level, and UpdateSkill picks the cell by the skill's current level. It spends from the store but
 * leaves raising the level to others. Refused upgrades must leave both balances as they were.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "TestStore.h"
#include "engine/core/Log.h"
#include "foundation/tables/SkillInfoTable.h"

using QDX_DATA_TABLE::SkillInfoTable;

class SkillInfoTableTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // Row 2 begins at level 2: its lists hold 2 cells for levels 0..3.
        WriteTable("SkillInfoTable",
                   "201>Melee Attack>jinZhanGongJi>Adds melee damage.>1>0>3>1:100>2:200>3:300\n"
                   "202>Ranged Attack>yuanChengGongJi>Adds ranged damage.>5>0>1>4:400\n"
                   "203>Late Start>shengMingZhi>Starts above 0.>1>2>4>5:500>6:600\n");
    }
};

TEST_F(SkillInfoTableTest, ReadsPriceCellsAndLooksUp) {
    SkillInfoTable table;
    ASSERT_EQ(table.GetSkillCount(), 3);
    const auto* melee = table.GetSkillItemByID(201);
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(melee->m_strIcon, "jinZhanGongJi");
    EXPECT_EQ(melee->m_arrUpToMaxLevelSkillPointCount, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(melee->m_arrUpToMaxLevelCurrencyCount, (std::vector<int>{100, 200, 300}));
    // Item takes a row position, not a skill id; row 1 is skill 202.
    EXPECT_EQ(table.Item(1)->m_iUnlockCondition, 5);
    EXPECT_EQ(table.GetSkillIndexByID(203), 2);
    engine::LogCapture log;
    EXPECT_EQ(table.GetSkillIndexByID(999), -1);
    EXPECT_EQ(table.GetSkillItemByID(999), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SkillInfoTableTest, PaysTheCurrentLevelsPriceWhenBothCurrenciesSuffice) {
    SkillInfoTable table;
    auto store = MakeStore({1, 0, 2}, 200, 2);
    // The balances equal the price exactly, so having just enough must pass.
    EXPECT_TRUE(table.UpdateSkill(0, store));  // level 1 -> 2 costs 2 honor and 200 dollars
    EXPECT_EQ(store.GetDollar(), 0);
    EXPECT_EQ(store.GetPlayerHonor(), 0);
    EXPECT_EQ(store.GetSkillLevel(0), 1);  // the store raises the level itself

    auto poor = MakeStore({1, 0, 2}, 10000, 1);  // enough dollars, too little honor
    // Both balances have to be checked before either is spent, or the dollars would be gone when
    // the honor falls short.
    EXPECT_FALSE(table.UpdateSkill(0, poor));
    EXPECT_EQ(poor.GetDollar(), 10000);
    EXPECT_EQ(poor.GetPlayerHonor(), 1);
}

TEST_F(SkillInfoTableTest, RefusalsAreLoggedAndSpendNothing) {
    SkillInfoTable table;
    auto store = MakeStore({3, 0, 2}, 10000, 100);
    engine::LogCapture log;
    // A level equal to the max is already refused: the cells cover levels 0 to 2, so level 3 has
    // none.
    EXPECT_FALSE(table.UpdateSkill(0, store));
    EXPECT_TRUE(log.Contains("skill level 3 is more than mal level 3"));
    // The argument is a row position, and three rows end at 2.
    EXPECT_FALSE(table.UpdateSkill(3, store));
    EXPECT_TRUE(log.Contains("IndexOutOfBoundsExceptin 3"));
    // A skill that begins at level 2 has cells for levels 0 and 1 only: level 2 has no price.
    EXPECT_FALSE(table.UpdateSkill(2, store));
    // Level 2 is below this skill's max of 4, so the max level check does not stop it; the missing
    // third cell does.
    EXPECT_TRUE(log.Contains("no price for skill 203 at level 2"));
    EXPECT_EQ(store.GetDollar(), 10000);
    EXPECT_EQ(store.GetPlayerHonor(), 100);
}

TEST_F(SkillInfoTableTest, RowsWithoutTheirPriceCellsAreSkipped) {
    WriteTable("SkillInfoTable",
               "201>A>a>d>1>0>3>1:100>2:200\n"
               "202>B>b>d>1>3>1\n"
               "203>C>c>d>1>0>1>4;400\n");
    engine::LogCapture log;
    SkillInfoTable table;
    EXPECT_EQ(table.GetSkillCount(), 0);
    // Seven fixed fields plus 3 - 0 price cells make the 10 needed.
    EXPECT_TRUE(log.Contains("SkillInfoTable line 1: 9 fields, 10 needed, row skipped"));
    EXPECT_TRUE(log.Contains("SkillInfoTable line 2 field 6: max level below the begin level, row skipped"));
    // The cell has a semicolon where the colon belongs.
    EXPECT_TRUE(log.Contains("SkillInfoTable line 3 field 7"));
}

TEST_F(SkillInfoTableTest, LevelsTooFarApartSkipTheirRow) {
    // In row 204 max minus begin does not fit an int, and row 205 would need 2147483647 cells.
    // Both are refused at the max level field, before a cell count is reported.
    WriteTable("SkillInfoTable",
               "201>Melee Attack>jinZhanGongJi>Adds melee damage.>1>0>3>1:100>2:200>3:300\n"
               "204>Wide>x>Too wide.>1>-2147483648>2147483647>1:1\n"
               "205>Long>x>Too long.>1>0>2147483647>1:1\n");
    engine::LogCapture log;
    SkillInfoTable table;
    EXPECT_EQ(table.GetSkillCount(), 1);
    EXPECT_TRUE(
        log.Contains("SkillInfoTable line 2 field 6: max level 2147483647 is out of range, row skipped"));
    EXPECT_TRUE(
        log.Contains("SkillInfoTable line 3 field 6: max level 2147483647 is out of range, row skipped"));
}
