/*
 * Drags and taps the pieces of the picture puzzle with simulated pointer input and checks where
 * they come to rest. Pieces are addressed by their index in the game's list, where a higher index
 * lies on top in a column, so tests work from index 11 downwards. A piece counts as placed when it
 * is dropped near its target while upright; the win follows once all twelve are placed. The level
 * id decides whether pieces are dealt turned and is set before opening.
 */
#include <cmath>

#include "engine/ui/UISprite.h"
#include "levels/minigames/DragDropPuzzleTexture.h"
#include "levels/minigames/PuzzleGame.h"
#include "levels/minigames/SmallGameFixture.h"

class PicturePuzzleTest : public SmallGameTest {
  protected:
    PuzzleGame* OpenGame() { return game = Open<PuzzleGame>(EuSmallGameType::eu_puzzle_game); }
    DragDropPuzzleTexture* Piece(int k) const { return game->_listPuzzleTexture[k].Get(); }
    engine::Vector3 Where(int k) const { return Piece(k)->transform()->localPosition(); }
    float Angle(int k) const {
        // std::fmod keeps the sign, so -90 stays -90 and is lifted to 270; callers get an angle
        // from 0 up to 360.
        float a = std::fmod(Piece(k)->transform()->localEulerAngles().z, 360.0f);
        return a < 0 ? a + 360 : a;
    }
    // A finger drags the piece by the offset and lets go.
    void DragBy(int k, engine::Vector3 offset) {
        std::string why;
        // A failed assertion leaves only this helper, not the calling test; `why` carries the
        // reason the drag was refused.
        ASSERT_TRUE(engine::ScriptHooks::Pointer(Piece(k)->gameObject(), engine::PointerAction::Drag,
                                                 {offset.x, offset.y}, &why))
            << why;
        Frames(5);
    }
    // The pointer takes an offset, so the target is turned into a distance from where the piece
    // lies now.
    void DragTo(int k, engine::Vector3 to) { DragBy(k, to - Where(k)); }
    PuzzleGame* game = nullptr;
};

TEST_F(PicturePuzzleTest, TwelvePiecesAreDealtSixToEachColumnAndTheClockTicksAtOnce) {
    OpenGame();
    ASSERT_EQ(game->_listPuzzleTexture.size(), 12u);
    int left = 0, right = 0;
    for (int k = 0; k < 12; ++k) {
        engine::Vector3 p = Where(k);
        left += p.x == -300;
        right += p.x == 300;
        EXPECT_LE(std::fabs(p.y), 160) << k;
        EXPECT_NEAR(Angle(k), 0, 0.01) << k;  // level 1: upright
        EXPECT_FALSE(Piece(k)->IsDragSuccess());
    }
    EXPECT_EQ(left, 6);
    EXPECT_EQ(right, 6);
    // The first tick falls at the opening, so 90 already reads 89.
    EXPECT_EQ(TextOf(game, "SpriteTime/LabelRemainTime"), "89");
    EXPECT_EQ(ChildOf(game, "SpriteSkipBtn"), nullptr);
}

TEST_F(PicturePuzzleTest, APieceSnapsHomeOnlyWithinTwentyUnitsAndUpright) {
    OpenGame();
    engine::Vector3 home = Piece(0)->_vtTargetPos;
    engine::Vector3 start = Where(0);
    DragTo(0, home + engine::Vector3(21, 0, 0));  // too far, and not in a column
    EXPECT_FALSE(Piece(0)->IsDragSuccess());
    EXPECT_EQ(Where(0), start);
    // Mirrors the starting x: a piece dealt at -300 is dropped in the column at 300.
    engine::Vector3 column{-start.x, 40, 0};
    DragTo(0, column);  // a drop in a column stays
    EXPECT_NEAR(Where(0).x, column.x, 0.5);
    EXPECT_NEAR(Where(0).y, column.y, 0.5);
    // 12 across and 12 down is about 17 units away, inside the limit of 20.
    DragTo(0, home + engine::Vector3(12, -12, 0));
    EXPECT_TRUE(Piece(0)->IsDragSuccess());
    EXPECT_EQ(Where(0), home);
    EXPECT_EQ(Piece(0)->_sprite->depth(), PuzzleGame::PART_TEXTURE_DEPTH_IN_CELL);
    DragBy(0, {0, 100, 0});  // a placed piece stays put
    EXPECT_EQ(Where(0), home);
}

TEST_F(PicturePuzzleTest, PlacingEveryPieceWinsTwoSecondsLater) {
    OpenGame();
    // Later pieces lie above earlier ones in the columns: the finger takes the top one first.
    for (int k = 11; k >= 0; --k) DragTo(k, Piece(k)->_vtTargetPos);
    EXPECT_TRUE(game->IsSuccessful());
    Seconds(1.9f);
    EXPECT_TRUE(results.empty());
    Seconds(0.2f);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(PicturePuzzleTest, AnUnfinishedPuzzleIsLostAtZero) {
    OpenGame();
    // 93 simulated seconds cover the whole clock and the delay before the result.
    Frames(930, 0.1f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(PicturePuzzleTest, TurnedPiecesStandUprightAfterTheirTaps) {
    SelectLevelUI::g_iCurSelectedLevelId = 15;  // one tap straightens
    OpenGame();
    int turned = 11;  // the top piece, so the finger finds it
    while (turned >= 0 && Angle(turned) < 1) --turned;
    ASSERT_GE(turned, 0);
    // Pieces above the turned one are upright, as the search passed over them, so they snap home
    // and clear the way for the finger.
    for (int k = 11; k > turned; --k) DragTo(k, Piece(k)->_vtTargetPos);
    engine::Vector3 home = Piece(turned)->_vtTargetPos;
    DragTo(turned, home);  // home, but not upright
    EXPECT_FALSE(Piece(turned)->IsDragSuccess());
    TapObject(Piece(turned)->gameObject());
    Seconds(0.6f);
    EXPECT_NEAR(Angle(turned), 0, 0.01);
    DragTo(turned, home);
    EXPECT_TRUE(Piece(turned)->IsDragSuccess());

    // Quarter turns: 135 degrees takes two taps, 300 four.
    SelectLevelUI::g_iCurSelectedLevelId = 25;
    OpenGame();
    struct Case {
        float dealt;
        int taps;
    };
    // The counts fit a first tap that turns only down to the next right angle, followed by full
    // quarters: 135, 90, 0 and 300, 270, 180, 90, 0.
    for (Case c : {Case{135, 2}, Case{300, 4}}) {
        DragDropPuzzleTexture* piece = Piece(11);  // the top piece
        piece->transform()->SetLocalEulerAngles({0, 0, c.dealt});
        // The angle was set by hand, so the next tap has to count as the first one again.
        piece->_bFirstRotate = true;
        for (int t = 0; t < c.taps; ++t) {
            // Takes the distance to upright from either side, so 359.995 counts as 0.005. Checking
            // before every tap proves that no fewer taps would do.
            EXPECT_GT(std::fmin(Angle(11), 360 - Angle(11)), 0.01) << c.dealt << " tap " << t;
            TapObject(piece->gameObject());
            Seconds(0.4f);
        }
        EXPECT_NEAR(std::fmin(Angle(11), 360 - Angle(11)), 0, 0.01) << c.dealt;
    }
}
