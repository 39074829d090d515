/*
 * Loads the shop's item rows and checks costs, lookups and the rows refused while loading. Each
 * line keeps five cost columns whatever the item's maximum level is, so the columns after them
 * stay at fixed positions. A maximum level of 0 marks an item that is sold by count and has one
 * price. Searching by id misses silently, while an index outside the table is logged.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/core/Log.h"
#include "foundation/tables/EquipInfoTable.h"

using QDX_DATA_TABLE::EquipInfoTable;

class EquipInfoTableTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteTable("EquipInfoTable",
                   "101>Military Knife>A blade.>1>1>1>1>1>800>3>1>600>1200>2000>>>101>1>Military Knife\n"
                   "301>Bullets-A1>Rounds.>1>3>1>1>1>200>0>1>>>>>>>30>Bullets-A1\n"
                   "401>Cap>A cap.>2>1>1>1>2>12>5>2>5>10>18>28>40>108>1>Cap\r\n"
                   "402>Hat>Too many levels.>2>1>1>1>1>10>6>1>1>2>3>4>5>6>1>Hat\n");
    }
};

TEST_F(EquipInfoTableTest, CostsStopAtMaxLevelAndTheLastColumnsStayInPlace) {
    engine::LogCapture log;
    EquipInfoTable table;
    ASSERT_EQ(table.GetCount(), 3);
    // Five cost columns cannot hold a sixth level, so the row for 402 is dropped and three rows
    // remain.
    EXPECT_TRUE(log.Contains("EquipInfoTable line 4 field 9: max level 6 is outside 0 to 5, row skipped"));

    const auto* knife = table.FindEquipInfo(101);
    ASSERT_NE(knife, nullptr);
    // The maximum level is 3, so only the first three cost columns are read and the two blank ones
    // do not become entries.
    EXPECT_EQ(knife->m_arrUpgradeCost, (std::vector<int>{600, 1200, 2000}));
    EXPECT_EQ(knife->m_iFullStarSkillID, 101);
    EXPECT_EQ(knife->m_iCountPerBuy, 1);
    EXPECT_EQ(knife->m_strIconName, "Military Knife");
    EXPECT_EQ(knife->m_strDescrible, "A blade.");

    const auto* bullets = table.FindEquipInfo(301);
    EXPECT_TRUE(bullets->m_arrUpgradeCost.empty());
    EXPECT_EQ(bullets->m_iFullStarSkillID, -1);  // empty field
    EXPECT_EQ(bullets->m_iCountPerBuy, 30);

    // The name is the last field of its line, so a carriage return stays on it.
    EXPECT_EQ(table.FindEquipInfo(401)->m_strName, "Cap\r");
    EXPECT_EQ(table.FindEquipInfo(401)->m_iSellUnit, 2);
}

TEST_F(EquipInfoTableTest, UpgradeCost) {
    EquipInfoTable table;
    const auto* knife = table.FindEquipInfo(101);
    const auto* bullets = table.FindEquipInfo(301);
    struct Case {
        int level, knifeCost, bulletCost;
    };
    // A levelled item's cost is entry level - 1, so level 3 costs 2000, and levels outside 1 to 3
    // cost 0. Bullets have no levels and answer with their price of 200 whatever level is asked
    // for.
    for (Case c :
         {Case{-1, 0, 200}, Case{0, 0, 200}, Case{1, 600, 200}, Case{3, 2000, 200}, Case{4, 0, 200}}) {
        EXPECT_EQ(knife->GetUpgradeCost(c.level), c.knifeCost) << c.level;
        EXPECT_EQ(bullets->GetUpgradeCost(c.level), c.bulletCost) << c.level;
    }
}

TEST_F(EquipInfoTableTest, LookupsAndIndices) {
    EquipInfoTable table;
    // The index is the row's position among the kept rows, counted from 0, so the third row gives
    // 2.
    EXPECT_EQ(table.FindEquipmentIndex(401), 2);
    engine::LogCapture log;
    EXPECT_EQ(table.FindEquipmentIndex(1010), -1);
    EXPECT_EQ(table.FindEquipInfo(0), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(table.Item(1)->m_iID, 301);
    EXPECT_EQ(table.Item(3), nullptr);
    EXPECT_EQ(log.Count("INVALID index"), 1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
}

TEST_F(EquipInfoTableTest, IdsTooBigForALevelledIdSkipTheirRow) {
    // A levelled id is id * 10 + level. For 300000000 that is 3000000000, above the int limit of
    // 2147483647, while 99999999 still fits with any digit added.
    WriteTable("EquipInfoTable",
               "101>Military Knife>A blade.>1>1>1>1>1>800>3>1>600>1200>2000>>>101>1>Military Knife\n"
               "300000000>Huge>Too big.>1>3>1>1>1>200>0>1>>>>>>>30>Huge\n");
    engine::LogCapture log;
    EquipInfoTable table;
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_TRUE(
        log.Contains("EquipInfoTable line 2 field 0: id 300000000 is outside 0 to 99999999, row skipped"));
}
