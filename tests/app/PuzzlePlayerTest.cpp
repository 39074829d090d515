// The scripted player solves the picture puzzle from the screen in every band of levels: upright
// pieces, pieces one tap straightens and pieces turned in quarters, whatever the deal.
#include "app/PuzzlePlayer.h"
#include "engine/ui/UIDragDropItem.h"
#include "levels/minigames/DragDropPuzzleTexture.h"
#include "levels/minigames/PuzzleGame.h"
#include "levels/minigames/SmallGameFixture.h"

using cellblock::PuzzlePlayer;

class PuzzlePlayerTest : public SmallGameTest {
  protected:
    // Frames of play until the player is done or stuck, at most a minute.
    PuzzlePlayer::Step Play(std::string* why) {
        PuzzlePlayer player;
        for (int frame = 0; frame < 3600; ++frame) {
            PuzzlePlayer::Step step = player.Frame(why);
            if (step != PuzzlePlayer::Step::Playing) return step;
            Frame();
        }
        *why = "still playing: " + player.Progress();
        return PuzzlePlayer::Step::Playing;
    }
};

TEST_F(PuzzlePlayerTest, EveryBandIsWonWhateverTheDeal) {
    for (int levelId : {5, 15, 25}) {
        for (int seed : {1, 2, 3}) {
            SelectLevelUI::g_iCurSelectedLevelId = levelId;
            engine::Random::InitState(seed);
            results.clear();
            auto* game = Open<PuzzleGame>(EuSmallGameType::eu_puzzle_game);
            ASSERT_NE(game, nullptr);
            std::string why;
            EXPECT_EQ(Play(&why), PuzzlePlayer::Step::Done)
                << "level " << levelId << " seed " << seed << ": " << why;
            EXPECT_TRUE(game->IsSuccessful()) << "level " << levelId << " seed " << seed;
            Seconds(2.1f);
            EXPECT_EQ(results, std::vector<bool>{true}) << "level " << levelId << " seed " << seed;
        }
    }
}

TEST_F(PuzzlePlayerTest, WaitsForThePuzzleAndGivesUpOnAPieceThatWillNotMove) {
    PuzzlePlayer waiting;
    std::string why;
    EXPECT_EQ(waiting.Frame(&why), PuzzlePlayer::Step::Playing);  // nothing on screen yet
    EXPECT_EQ(why, "no picture puzzle on screen");

    auto* game = Open<PuzzleGame>(EuSmallGameType::eu_puzzle_game);
    for (auto& handle : game->_listPuzzleTexture) handle->interactable = false;  // stuck to the table
    EXPECT_EQ(Play(&why), PuzzlePlayer::Step::Stuck);
    EXPECT_NE(why.find("does not stay in its cell"), std::string::npos) << why;
}
