/*
 * Checks how a text is cut into rows and fields and how a field is then read as a number, a list
 * or pairs. The first tests hand text straight to the parser; the last ones go through a real
 * table that loads its text from the scratch folder. A failed read shows up twice, as a false
 * result and as a log line, so those tests capture the log before they read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/core/Log.h"
#include "foundation/tables/PlayerDataTable.h"
#include "foundation/tables/TextTable.h"

using QDX_DATA_TABLE::TextTable;

namespace {

// Copies the fields of each parsed row into strings, so that a whole text can be compared in one
// expectation.
std::vector<std::vector<std::string>> Rows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    TextTable::Parse("T", text, [&](const TextTable::Row& row) {
        std::vector<std::string> fields;
        for (int i = 0; i < row.Count(); ++i) fields.push_back(row.Text(i));
        rows.push_back(fields);
        return true;
    });
    return rows;
}

using Fields = std::vector<std::string>;

class TextTableFormat : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
};

}  // namespace

TEST_F(TextTableFormat, RowsAtLineFeedsFieldsAtGreaterThan) {
    // A trailing line feed adds no row, blank lines in the middle are skipped, empty fields stay.
    EXPECT_EQ(Rows("1>a>\n\n2>>b\n"), (std::vector<Fields>{{"1", "a", ""}, {"2", "", "b"}}));
    EXPECT_EQ(Rows("1>a"), (std::vector<Fields>{{"1", "a"}}));
    EXPECT_TRUE(Rows("").empty());
    EXPECT_TRUE(Rows("\n\n").empty());
}

TEST_F(TextTableFormat, CarriageReturnStaysOnTheLastField) {
    // Rows end at the line feed alone, so the carriage return before it counts as part of the last
    // field.
    EXPECT_EQ(Rows("1>a\r\n2>b\r\n"), (std::vector<Fields>{{"1", "a\r"}, {"2", "b\r"}}));
    // A number still reads through the white space around it.
    TextTable::Parse("T", "7> 8 >9\r\n", [](const TextTable::Row& row) {
        int a = 0, b = 0, c = 0;
        EXPECT_TRUE(row.Int(0, a) && row.Int(1, b) && row.Int(2, c));
        EXPECT_EQ(a + b + c, 24);
        return true;
    });
}

TEST_F(TextTableFormat, NumbersUseAPointWhateverTheLocale) {
    TextTable::Parse("T", "1.25>-3>2,5\n", [](const TextTable::Row& row) {
        float f = 0;
        int i = 0;
        EXPECT_TRUE(row.Float(0, f));
        EXPECT_FLOAT_EQ(f, 1.25f);
        EXPECT_TRUE(row.Int(1, i));
        EXPECT_EQ(i, -3);
        engine::LogCapture log;
        EXPECT_FALSE(row.Float(2, f));  // a comma is no decimal point
        // Lines are counted from 1 but fields from 0: "2,5" is the third field and is reported as
        // field 2.
        EXPECT_TRUE(log.Contains("T line 1 field 2: \"2,5\" is not a number, row skipped"));
        return true;
    });
}

TEST_F(TextTableFormat, ListsAndPairs) {
    TextTable::Parse("T", "1:5,2:7>10,20>>a,b\n", [](const TextTable::Row& row) {
        std::vector<int> ids, counts, percents, none;
        EXPECT_TRUE(row.PairList(0, ids, counts));
        EXPECT_EQ(ids, (std::vector<int>{1, 2}));
        EXPECT_EQ(counts, (std::vector<int>{5, 7}));
        EXPECT_TRUE(row.IntList(1, percents));
        EXPECT_EQ(percents, (std::vector<int>{10, 20}));
        // The empty field between the two '>' reads as a list with no entries, and that is a
        // success, not an error.
        EXPECT_TRUE(row.IntList(2, none));
        EXPECT_TRUE(none.empty());
        EXPECT_EQ(row.TextList(3), (std::vector<std::string>{"a", "b"}));
        engine::LogCapture log;
        EXPECT_FALSE(row.PairList(1, ids, counts));  // "10" has no ':'
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
        return true;
    });
}

class TextTableReadTest : public TableTest {};

TEST_F(TextTableReadTest, BadRowsAreLoggedWithLineAndFieldAndSkipped) {
    WriteTable("PlayerDataTable",
               "1>100>3>0>0>0>200>10>90>85>5>5>5>0\n"
               "\n"
               "2>164>3>2>2>5\n"                         // line 3: short
               "3>236>3>4>4>10>280>x26>90>85>5>5>8>2\n"  // line 4: bad defence
               "4>310>3>6>6>15>320>34>90>85>5>5>9.5>3\n");
    engine::LogCapture log;
    PlayerDataTable table;
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_NE(table.FindDataByLevelID(4), nullptr);
    EXPECT_TRUE(log.Contains("PlayerDataTable line 3: 6 fields, 14 needed, row skipped"));
    EXPECT_TRUE(log.Contains("PlayerDataTable line 4 field 7: \"x26\" is not a number, row skipped"));
}

TEST_F(TextTableReadTest, MissingResourceGivesAnEmptyTable) {
    // Nothing was written to the folder, so the constructor finds no text; it logs that and leaves
    // a table that can still be asked for its count.
    engine::LogCapture log;
    PlayerDataTable table;
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_TRUE(log.Contains("missing resource Data/QDX_TableData/PlayerDataTable"));
}
