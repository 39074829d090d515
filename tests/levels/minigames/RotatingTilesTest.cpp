/*
 * Turns the tiles of a three by three board by tapping and checks the digits on their sides, the
 * match colours and the reported result. Tiles are read by row and column through `game`, which
 * has to be opened first, and each tap is followed by a wait for the turn to end. A second fixture
 * swaps in its own tile table through a temporary resource folder. There the random seed decides
 * which puzzle is drawn, so the test tries several seeds until the odd one comes up.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/DiceGameDataTable.h"
#include "levels/minigames/DataItem.h"
#include "levels/minigames/RotateDataGame.h"
#include "levels/minigames/SmallGameFixture.h"
#include "support/TestFolder.h"

class RotatingTilesTest : public SmallGameTest {
  protected:
    RotateDataGame* OpenGame() { return game = Open<RotateDataGame>(EuSmallGameType::eu_rotate_data_unlock); }
    DataItem* Tile(int row, int column) const { return game->_arrItem[row][column].Get(); }
    void TapTile(int row, int column) {
        TapObject(Tile(row, column)->gameObject());
        Seconds(0.4f);  // the quarter turn
    }
    RotateDataGame* game = nullptr;
};

TEST_F(RotatingTilesTest, TheFirstBoardIsSetRightByTheThreeGuidedTaps) {
    OpenGame();
    Seconds(0.2f);
    ASSERT_TRUE(game->m_bActiveTutorial);
    // Puzzle 1 as written; tile 0_1 turned by 270 shows its left digit on top.
    QDX_DATA_TABLE::DiceGameDataTable table;
    const auto& puzzle = table.Item(0)->m_arrDataPerDice;
    // A tile's number holds its top digit first and its left digit last: 1234 upright shows 1 on
    // top, and turned by 270 it shows 4. Index 1 is row 0, column 1.
    EXPECT_EQ(Tile(0, 1)->TopData(), puzzle[1] % 10);
    EXPECT_EQ(Tile(0, 0)->TopData(), puzzle[0] / 1000);
    Seconds(2);
    EXPECT_EQ(TextOf(game, "SpriteTime/LabelRemainTime"), "90");  // the clock holds
    EXPECT_FALSE(game->IsComplete());

    // One more quarter takes a tile from 270 to a full turn, so a single tap sets this one right.
    TapTile(0, 1);
    TapTile(1, 1);
    EXPECT_FALSE(game->m_bComplete);
    TapTile(1, 2);
    EXPECT_TRUE(game->m_bComplete);
    EXPECT_TRUE(GuideProgressMgr::GetInstance()->IsFinishedRotateDataUnlockGuide());
    EXPECT_EQ(Tile(0, 1)->TopData(), puzzle[1] / 1000);
    Seconds(1.5f);
    EXPECT_TRUE(results.empty());  // three fades out and in first
    Seconds(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameDataMgr::GetInstance()->GetRotateDataGameTimes(), 1);
}

TEST_F(RotatingTilesTest, ATapTurnsATileAQuarterAndFourBringItBack) {
    FinishGuides();
    OpenGame();
    Seconds(0.2f);
    DataItem* tile = Tile(2, 0);
    // All four sides are saved before the tap, because the turn changes what each getter returns.
    int top = tile->TopData(), left = tile->LeftData(), down = tile->DownData(), right = tile->RightData();
    TapTile(2, 0);
    // Counter-clockwise: the right side comes to the top.
    EXPECT_EQ(tile->TopData(), right);
    EXPECT_EQ(tile->LeftData(), top);
    EXPECT_EQ(tile->DownData(), left);
    EXPECT_EQ(tile->RightData(), down);
    // With the tap above these make four quarters, a full turn.
    for (int i = 0; i < 3; ++i) TapTile(2, 0);
    EXPECT_EQ(tile->TopData(), top);
    EXPECT_EQ(tile->RightData(), right);
}

TEST_F(RotatingTilesTest, SidesShowGreenWhereTheyMatchTheirNeighbourAndAtTheEdge) {
    FinishGuides();
    OpenGame();
    Seconds(1.2f);  // the first colouring
    auto colour = [](engine::UILabel* lab) { return lab->color(); };
    // Outer sides have no neighbour to disagree with, so they are green however the tiles are
    // turned.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(colour(Tile(0, i)->TopLabel()), engine::Color::green());
        EXPECT_EQ(colour(Tile(i, 0)->LeftLabel()), engine::Color::green());
        EXPECT_EQ(colour(Tile(2, i)->DownLabel()), engine::Color::green());
        EXPECT_EQ(colour(Tile(i, 2)->RightLabel()), engine::Color::green());
    }
    DataItem* a = Tile(1, 1);
    DataItem* b = Tile(1, 2);
    // The deal is random, so the expected colour comes from the two touching digits; both labels
    // of the pair must agree on it.
    bool same = a->RightData() == b->LeftData();
    EXPECT_EQ(colour(a->RightLabel()), same ? engine::Color::green() : engine::Color::red());
    EXPECT_EQ(colour(b->LeftLabel()), same ? engine::Color::green() : engine::Color::red());
    // The neighbours are passed separately, with b as the right one. Null stands for no neighbour
    // and must not spoil the match.
    EXPECT_EQ(game->IsMatch(a, nullptr, nullptr, nullptr, b), same);
}

TEST_F(RotatingTilesTest, AnUnsolvedBoardIsLostWhenTheTimeRunsOut) {
    FinishGuides();
    OpenGame();
    Frames(940, 0.1f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// A tile table of the test's own beside the shipped resources.
class OddTileTableTest : public RotatingTilesTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        // The base set-up runs first, so the resource root chosen at the end of this method is the
        // one in force when the test opens its game.
        RotatingTilesTest::SetUp();
        namespace fs = std::filesystem;
        root_ = cellblock_test::TestFolder("cellblock_odd_tile_rows");
        // Leftovers of an interrupted run would make the creation of the links below fail.
        fs::remove_all(root_);
        const fs::path shipped = CELLBLOCK_RESOURCES;
        // Data and its table folder are real directories, not links, so the test's table is
        // written here and not into the shipped resources.
        fs::create_directories(root_ / "Data/QDX_TableData");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Data")
                fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        // The shipped tile table is left out whatever its extension. Were it linked, the write
        // below would follow the link and overwrite the shipped file.
        for (const auto& entry : fs::directory_iterator(shipped / "Data/QDX_TableData"))
            if (entry.path().stem() != "DiceGameDataTable")
                fs::create_symlink(entry.path(), root_ / "Data/QDX_TableData" / entry.path().filename());
        // The stream is a temporary that closes at the end of the statement, so the table is
        // complete on disk before the root is switched.
        std::ofstream(root_ / "Data/QDX_TableData/DiceGameDataTable.txt") << GetParam();
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        // Removing the folder deletes the links themselves, not the shipped files they point to.
        std::filesystem::remove_all(root_);
        RotatingTilesTest::TearDown();
    }
    std::filesystem::path root_;
};

TEST_P(OddTileTableTest, AShortOrMissingRowDealsTheFirstPuzzleInstead) {
    FinishGuides();
    // A seed may draw the good puzzle, which passes the same checks, so the loop goes on until the
    // log shows that the odd one was drawn and replaced.
    for (uint32_t seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(seed);
        // A fresh capture for each seed ties the message to this deal.
        engine::LogCapture log;
        OpenGame();
        ASSERT_NE(Tile(2, 2), nullptr);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_EQ(Tile(i, j)->TopData(), 1) << seed;
        if (log.Contains("DICE GAME : TOO FEW TILES")) return;
    }
    ADD_FAILURE() << "no seed drew the odd row";
}

// A row gives the puzzle number, the tile count and then the tiles. The first puzzle is all 1111,
// so every top reads 1 in any turn, while a tile taken from the odd row would show 2 or 3.
INSTANTIATE_TEST_SUITE_P(Tables, OddTileTableTest,
                         ::testing::Values(
                             // Puzzle 2 has three tiles.
                             "1>9>1111>1111>1111>1111>1111>1111>1111>1111>1111\n2>3>2222>2222>2222\n",
                             // Two rows but no puzzle 2 to draw.
                             "1>9>1111>1111>1111>1111>1111>1111>1111>1111>1111\n"
                             "3>9>3333>3333>3333>3333>3333>3333>3333>3333>3333\n"));
