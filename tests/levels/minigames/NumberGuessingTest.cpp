/*
 * Plays the number guessing game through its real buttons and checks the shown number, the
 * comparison symbol and the reported result. Each test opens a game, which the helpers then reach
 * through the shared `game` pointer, so a game must be open before a button or the symbol is used.
 * Level id, finished guides and random seed shape the deal and are therefore set before opening.
 * Wins and losses arrive in `results` only after simulated time has passed.
 */
#include <cmath>

#include "engine/ui/UISprite.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/minigames/GuessDataGame.h"
#include "levels/minigames/SmallGameFixture.h"

class NumberGuessingTest : public SmallGameTest {
  protected:
    GuessDataGame* OpenGame() { return game = Open<GuessDataGame>(EuSmallGameType::eu_guess_data_game); }
    engine::GameObject* Button(int digit, bool up) const {
        return ChildOf(game, "DataWidget/DigitalItem" + std::to_string(digit) +
                                 (up ? "/SpriteUpBtn" : "/SpriteDownBtn"));
    }
    engine::UISprite* Symbol() const { return game->_spriteSymbol.Get(); }
    float SymbolTurn() const { return game->_trsSymbol->localEulerAngles().z; }
    // Presses each digit's up button until the shown number equals the hidden one.
    void DialIn() {
        // Index 0 is the ones digit, so dividing by the power of ten and taking the remainder
        // picks the matching digit: for 5563 and i = 1, 556 % 10 gives 6.
        int target = game->m_iTargetData;
        for (size_t i = 0; i < game->_arrDigital.size(); ++i) {
            int want = target / GuessDataGame::MyTenPow(static_cast<int>(i)) % 10;
            while (game->_arrDigital[i] != want && !game->m_bComplete)
                TapObject(Button(static_cast<int>(i), true));
        }
    }
    GuessDataGame* game = nullptr;
};

TEST_F(NumberGuessingTest, TheFirstGameShows5572AndTwoGuidedPressesFindTheHidden5563) {
    OpenGame();
    EXPECT_EQ(game->ShownData(), 5572);
    EXPECT_EQ(game->m_iTargetData, 5563);
    EXPECT_EQ(Symbol()->spriteName(), "YouJianTou");
    EXPECT_NEAR(SymbolTurn(), 0, 0.01);  // the hidden number is smaller
    Seconds(3);
    EXPECT_EQ(TextOf(game, "SpriteTime/LabelRemainTime"), "90");
    // The guided button sits above the overlay's dimmer meanwhile.
    TapObject(game->m_objTutorialStep1Btn.Get());
    // The first guided press lowers the tens digit, 5572 to 5562, and the second raises the ones
    // digit to reach 5563.
    EXPECT_EQ(game->ShownData(), 5562);
    // Half a turn may be read as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::fabs(SymbolTurn()), 180, 0.01);  // now it is larger
    TapObject(game->m_objTutorialStep2Btn.Get());
    EXPECT_EQ(Symbol()->spriteName(), "DengHao");
    EXPECT_TRUE(game->m_bComplete);
    EXPECT_TRUE(GuideProgressMgr::GetInstance()->IsFinishedGuessDataUnlockGuide());
    Seconds(1.5f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameDataMgr::GetInstance()->GetGuessDataTimes(), 1);
}

TEST_F(NumberGuessingTest, DigitsAndTheHiddenNumberFollowTheLevelBand) {
    FinishGuides();
    struct Case {
        int levelId;
        size_t digits;
        float widgetX;
    };
    // Levels 20 and 21 sit on either side of a band edge: five digits become six.
    for (Case c : {Case{10, 4, -40}, Case{20, 5, -20}, Case{21, 6, 15}}) {
        SelectLevelUI::g_iCurSelectedLevelId = c.levelId;
        OpenGame();
        EXPECT_EQ(game->_arrDigital.size(), c.digits) << c.levelId;
        EXPECT_EQ(ChildOf(game, "DataWidget")->transform()->localPosition().x, c.widgetX) << c.levelId;
        // The hidden number has no leading zero: four digits mean 1000 to 9999.
        EXPECT_GE(game->m_iTargetData, GuessDataGame::MyTenPow(static_cast<int>(c.digits) - 1)) << c.levelId;
        EXPECT_LT(game->m_iTargetData, GuessDataGame::MyTenPow(static_cast<int>(c.digits))) << c.levelId;
        EXPECT_EQ(ChildOf(game, "DataWidget/DigitalItem1")->transform()->localPosition().x, 20) << c.levelId;
    }
}

TEST_F(NumberGuessingTest, ADealtAnswerMovesTheHiddenNumberToTheEndOfItsSquare) {
    FinishGuides();
    // A seed whose deal shows the hidden number: the hidden number is drawn first, then the digits.
    uint32_t seed = 0;
    // The draws must keep the game's order and ranges, ones digit first, or the seed found here
    // would not give the same deal in the game.
    for (;; ++seed) {
        engine::Random::InitState(seed);
        int hidden = engine::Random::Range(1000, 10000);
        int shown = 0;
        for (int i = 0; i < 4; ++i) shown += engine::Random::Range(0, 10) * GuessDataGame::MyTenPow(i);
        if (shown == hidden) break;
    }
    // The search has used up draws, so the seed is set again for the game to repeat them.
    engine::Random::InitState(seed);
    OpenGame();
    long long shown = game->ShownData();
    // If 5572 were dealt as the answer, its square 31047184 would move the hidden number to 7184.
    EXPECT_EQ(game->m_iTargetData, shown * shown % 10000);
    // A number such as 9376 is the end of its own square (87909376) and stays put, so the symbol
    // is checked only after a real move.
    if (game->m_iTargetData != shown) {
        EXPECT_EQ(Symbol()->spriteName(), "YouJianTou");
        EXPECT_FALSE(game->m_bComplete);
    }
}

TEST_F(NumberGuessingTest, DialingInTheHiddenNumberWinsAndTheClockLosesOtherwise) {
    FinishGuides();
    OpenGame();
    DialIn();
    EXPECT_TRUE(game->m_bComplete);
    Seconds(1.5f);
    EXPECT_EQ(results, std::vector<bool>{true});

    // Results pile up across games; without clearing, the win would still precede the loss.
    results.clear();
    OpenGame();
    // 94 simulated seconds outlast the 90 on the clock and the delay before the loss is reported.
    Frames(940, 0.1f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(NumberGuessingTest, UpAndDownWrapAroundAndEveryPressSetsTheSymbol) {
    FinishGuides();
    OpenGame();
    while (game->_arrDigital[0] != 9) TapObject(Button(0, true));
    TapObject(Button(0, true));
    EXPECT_EQ(game->_arrDigital[0], 0);
    TapObject(Button(0, false));
    EXPECT_EQ(game->_arrDigital[0], 9);
    // The hidden number is random here, so the expected turn is worked out from the two numbers.
    bool larger = game->m_iTargetData > game->ShownData();
    EXPECT_NEAR(std::fabs(SymbolTurn()), larger ? 180 : 0, 0.01);
}
