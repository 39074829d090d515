/*
 * Loads small hand-written puzzle tables and checks which rows are kept and which one is drawn. A
 * row holds its id, its tile count and then one number per tile, so the count decides how many
 * fields the row needs. GetLevelData takes whether the tutorial was played: false gives puzzle 1,
 * true gives a random row.
 */
#include <gtest/gtest.h>

#include <map>

#include "TableFixture.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "foundation/tables/DiceGameDataTable.h"

using QDX_DATA_TABLE::DiceGameDataTable;

class DiceGameDataTableTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // The fixed seed makes the random draws repeat, so the counts over many draws come out
        // alike on each run.
        engine::Random::InitState(7);
    }
};

TEST_F(DiceGameDataTableTest, TheTutorialAlwaysGetsPuzzleOneAndTheDrawIsMadeAnyway) {
    WriteTable("DiceGameDataTable",
               "1>9>1111>2222>3333>4444>5555>6666>7777>8888>9999\n"
               "2>9>1212>2323>3434>4545>5656>6767>7878>8989>9191\n"
               "3>4>1111>2222>3333>4444\n");
    DiceGameDataTable table;
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_EQ(table.Item(2)->m_arrDataPerDice, (std::vector<int>{1111, 2222, 3333, 4444}));
    // Twenty rounds make it next to impossible that a random pick among three rows hits puzzle 1
    // each time by luck.
    for (int i = 0; i < 20; ++i) {
        auto before = engine::Random::GetState();
        const auto* row = table.GetLevelData(false);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_iDifficulty, 1);
        EXPECT_EQ(row->m_iDiceCount, 9);
        EXPECT_NE(engine::Random::GetState(), before);
    }
}

TEST_F(DiceGameDataTableTest, APlayedTutorialDrawsEveryPuzzle) {
    WriteTable("DiceGameDataTable", "1>1>1111\n2>1>2222\n3>1>3333\n");
    DiceGameDataTable table;
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[table.GetLevelData(true)->m_iDifficulty];
    ASSERT_EQ(seen.size(), 3u);
    // An even draw gives about 100 of each, and the floor of 60 leaves room for chance.
    for (auto [difficulty, count] : seen) EXPECT_GT(count, 60) << difficulty;
}

TEST_F(DiceGameDataTableTest, ShortRowsAreSkippedAndAMissIsLogged) {
    // Nine tiles need 2 + 9 = 11 fields and the first row has 4. Without it, id 1 is missing when
    // the tutorial asks for it.
    WriteTable("DiceGameDataTable", "1>9>1111>2222\n2>1>2222\n");
    engine::LogCapture log;
    DiceGameDataTable table;
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_TRUE(log.Contains("DiceGameDataTable line 1: 4 fields, 11 needed, row skipped"));
    log.Clear();
    EXPECT_EQ(table.GetLevelData(false), nullptr);
    EXPECT_TRUE(log.Contains("DICE GAME : INVALID DIFFICULTY ID 1"));
}

TEST_F(DiceGameDataTableTest, AHugeTileCountSkipsItsRow) {
    // The range is checked before the needed fields are worked out, since 2 + 2147483647 does not
    // fit an int.
    WriteTable("DiceGameDataTable", "1>2147483647>1111\n2>1>2222\n");
    engine::LogCapture log;
    DiceGameDataTable table;
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_TRUE(
        log.Contains("DiceGameDataTable line 1 field 1: tile count 2147483647 is out of range, row skipped"));
}
