/*
 * Plays blackjack through simulated taps and key presses, then checks the labels, buttons, hands
 * and credits that result. A test that plays a game calls Stack before pressing deal, because the
 * cards are drawn from the end of the deck's list. After each press it steps time, since cards,
 * buttons and results appear with a delay. Credits, turn count and deck carry over from game to
 * game inside one test, while SetUp loads the scene again for the next test, which starts at 1000
 * credits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "levels/cards/GambleUI.h"
#include "support/GameFixture.h"

namespace {

// The table in its own scene, driven by taps; the deck is stacked by card names so each game
// deals the hands a case needs.
class BlackjackTableTest : public GameTest {
  protected:
    // The build list is set before LoadScene, since this scene is appended to the game's own list
    // here. The seed comes before the load too, so the opening shuffle draws from a known random
    // state.
    void SetUp() override {
        GameTest::SetUp();
        std::vector<std::string> scenes = GameSceneList();
        scenes.push_back("Blackjack");
        engine::SceneManager::SetBuildList(scenes);
        engine::Random::InitState(20);
        LoadScene("Blackjack");
        Seconds(2.5f);  // the opening shuffle and the wait before the deal button
        table = GambleUI::Instance();
        ASSERT_NE(table, nullptr);
    }

    // The named cards go on top of the deck, the first name dealt first.
    void Stack(const std::vector<std::string>& names) {
        // The top of the deck is the back of this list. Walking the names backwards leaves the
        // first one last: for {"heitao9", "heitao5"}, heitao5 is pushed first and heitao9 after
        // it, so heitao9 is dealt first.
        auto& library = table->GetDeck()._listLibrary;
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            auto it = std::find_if(library.begin(), library.end(),
                                   [&](const auto& card) { return card->_strName == *name; });
            // A failed assertion leaves only Stack; the calling test goes on. A name can be
            // missing when its card is still in a hand, so a game must be cleared before the next
            // one is stacked.
            ASSERT_NE(it, library.end()) << *name << " is not in the deck";
            // The card is copied out first because erase invalidates the iterator. Moving it
            // rather than adding a new one keeps the deck at its size with no duplicates.
            auto card = *it;
            library.erase(it);
            library.push_back(card);
        }
    }
    static std::string Text(const char* name) {
        engine::GameObject* obj = Find(name);
        // A missing object yields a text that no expectation uses, so the comparison fails with a
        // readable message instead of a null access. An object that is found must carry a label.
        return obj ? obj->GetComponent<engine::UILabel>()->text() : "<none>";
    }
    static bool Shown(const char* name) {
        engine::GameObject* obj = Find(name);
        return obj && obj->activeInHierarchy();
    }
    // Which of double, hit, stand and next show, as "DHSN" with '-' for a hidden one.
    static std::string PlayButtons() {
        // For example, "DHS-" while the player may still double, hit or stand, and "---N" once the
        // game is settled and only next is left.
        std::string s;
        s += Shown("BtnDouble") ? 'D' : '-';
        s += Shown("BtnHit") ? 'H' : '-';
        s += Shown("BtnStand") ? 'S' : '-';
        s += Shown("BtnOK") ? 'N' : '-';
        return s;
    }
    // After this wait both hands hold their two cards, and either the play buttons or the
    // insurance question is up, unless the deal itself settled the game.
    void DealAndWait() {
        Tap("BtnDeal");
        Seconds(1.6f);
    }

    GambleUI* table = nullptr;
};

// The stake of 50 leaves the credits when the deal is pressed, not when the game is settled. The
// player holds the first and third stacked cards, 9 and 7, hence 16 points.
TEST_F(BlackjackTableTest, AFreshTableShowsItsCreditsAndTakesTheStakeAtTheDeal) {
    EXPECT_EQ(Text("labBet"), "Your Bet: 0");
    EXPECT_EQ(Text("labCredits"), "Credits: 1000");
    EXPECT_TRUE(Shown("BtnDeal"));
    EXPECT_EQ(PlayButtons(), "----");
    Stack({"heitao9", "heitao5", "heitao7", "heitao8"});
    DealAndWait();
    EXPECT_EQ(Text("labBet"), "Your Bet: 50");
    EXPECT_EQ(Text("labCredits"), "Credits: 950");
    EXPECT_EQ(Text("UIRoot/GamblePanel/PlayerPokerParent/labPoints"), "16");
    EXPECT_EQ(table->GetPlayerHand()._listCards.size(), 2u);
    EXPECT_EQ(table->GetMakerHand()._listCards.size(), 2u);
    EXPECT_EQ(PlayButtons(), "DHS-");
}

TEST_F(BlackjackTableTest, TheDealButtonGoesAtOnceSoASecondPressCannotDealAgain) {
    Stack({"heitao9", "heitao5", "heitao7", "heitao8"});
    Tap("BtnDeal");
    EXPECT_FALSE(Shown("BtnDeal"));
    // A press on the hidden button reaches nothing.
    std::string why;
    // The outcome of this press is deliberately not checked; the state afterwards is what counts.
    // A second deal would show as credits of 900, more than two cards in a hand, or fewer than 52
    // - 4 = 48 cards in the deck.
    engine::ScriptHooks::Pointer(Find("BtnDeal"), engine::PointerAction::Tap, {}, &why);
    Seconds(2);
    EXPECT_EQ(Text("labCredits"), "Credits: 950");
    EXPECT_EQ(table->GetPlayerHand()._listCards.size(), 2u);
    EXPECT_EQ(table->GetMakerHand()._listCards.size(), 2u);
    EXPECT_EQ(table->GetDeck()._listLibrary.size(), 48u);
}

// One game each: the cards in dealing order (player, dealer, player, dealer face down, then every
// later draw), the presses after the deal, and the table once the game is settled.
struct Round {
    const char* name;
    std::vector<std::string> cards;
    std::vector<const char*> presses;
    // The balance a game would leave if it began at 1000. The test compares only the difference,
    // so 1050 means a gain of 50 whatever the table held before.
    int credits;
    const char* playerRes;
    const char* makerRes;
    size_t makerCards;
    bool blackjack = false;
};

TEST_F(BlackjackTableTest, EachWayAGameEndsPaysAsTheTableSays) {
    // The stake is 50 and is already gone when winnings are paid. A win returns 100: 1000 - 50 +
    // 100 = 1050. A doubled win stakes 100 and returns 200, giving 1100. Insurance costs another
    // 25: against a dealer 21 it returns 100, so 1000 - 50 - 25 + 100 = 1025.
    const Round rounds[] = {
        {"blackjack pays three stakes",
         {"heitaoA", "heitao5", "heitaoK", "heitao9"},
         {},
         1100,
         "",
         "",
         2,
         true},
        {"stand and win",
         {"heitao10", "heitao7", "heitao9", "hongtao10"},
         {"BtnStand"},
         1050,
         "WIN",
         "LOSE",
         2},
        {"stand and lose",
         {"heitao10", "hongtao10", "heitao7", "hongtao9"},
         {"BtnStand"},
         950,
         "LOSE",
         "WIN",
         2},
        {"twenty each is a push",
         {"heitaoK", "hongtaoK", "heitaoQ", "hongtao10"},
         {"BtnStand"},
         1000,
         "PUSH",
         "PUSH",
         2},
        {"the dealer draws on 16",
         {"heitao10", "hongtao10", "heitao8", "hongtao6", "hongtao5"},
         {"BtnStand"},
         950,
         "LOSE",
         "WIN",
         3},
        {"the dealer stands on a soft 17",
         {"heitao10", "hongtao6", "heitao8", "hongtaoA"},
         {"BtnStand"},
         1050,
         "WIN",
         "LOSE",
         2},
        {"the dealer busts",
         {"heitao10", "hongtao10", "heitao8", "hongtao6", "hongtaoK"},
         {"BtnStand"},
         1050,
         "",
         "BUST",
         3},
        {"a hit busts",
         {"heitao10", "hongtao10", "heitao6", "hongtao7", "heitaoK"},
         {"BtnHit"},
         950,
         "BUST",
         "",
         2},
        {"a hit to 21 hands over to the dealer",
         {"heitao10", "hongtao10", "heitao5", "hongtao7", "heitao6"},
         {"BtnHit"},
         1050,
         "WIN",
         "LOSE",
         2},
        {"a doubled win pays four stakes",
         {"heitao5", "hongtao10", "heitao6", "hongtao8", "heitaoK"},
         {"BtnDouble"},
         1100,
         "WIN",
         "LOSE",
         2},
        {"a doubled push gives both stakes back",
         {"heitao5", "hongtao10", "heihua5", "hongtaoQ", "heitaoK"},
         {"BtnDouble"},
         1000,
         "PUSH",
         "PUSH",
         2},
        {"a doubled bust loses both",
         {"heitao10", "hongtao10", "heitao6", "hongtaoQ", "heitaoK"},
         {"BtnDouble"},
         900,
         "BUST",
         "",
         2},
        {"insurance against a dealer 21 pays twice the stake",
         {"heitao9", "hongtaoA", "heitao7", "hongtaoK"},
         {"BtnYes"},
         1025,
         "",
         "",
         2},
        {"insurance without a dealer 21 is lost",
         {"heitao10", "hongtaoA", "heitao9", "hongtao7"},
         {"BtnYes", "BtnStand"},
         1025,
         "WIN",
         "LOSE",
         2},
        {"insurance refused",
         {"heitao10", "hongtaoA", "heitao9", "hongtao7"},
         {"BtnNo", "BtnStand"},
         1050,
         "WIN",
         "LOSE",
         2},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.name);
        // Any card can be named again in each round because the previous one ended with all 52
        // back in the deck.
        Stack(r.cards);
        // Read before the deal takes the stake, so the difference covers stake, doubling,
        // insurance and payout together.
        const int before = table->GetTotalMoney();
        DealAndWait();
        for (const char* press : r.presses) {
            // Stops at the first button that is not offered, naming those that are. The pause
            // after each tap matters for insurance, where the play buttons appear only some time
            // after the answer.
            ASSERT_TRUE(Shown(press)) << press << " with " << PlayButtons();
            Tap(press);
            Seconds(0.5f);
        }
        // Leaves time for the dealer to draw and the game to be settled before the results are
        // read.
        Seconds(3);
        EXPECT_EQ(table->GetTotalMoney() - before, r.credits - 1000);
        EXPECT_EQ(Text("labBet"), "Your Bet: 0");
        EXPECT_EQ(Text("labPlayerRes"), r.playerRes);
        EXPECT_EQ(Text("labMakerRes"), r.makerRes);
        EXPECT_EQ(Shown("labBlackJack"), r.blackjack);
        EXPECT_EQ(table->GetMakerHand()._listCards.size(), r.makerCards);
        EXPECT_EQ(PlayButtons(), "---N");
        Tap("BtnOK");
        // Every fifth game ends on a reshuffle, after which the deal button comes back.
        Seconds(2.2f);
        // An assertion rather than an expectation, since without the deal button no later round
        // could be played.
        ASSERT_TRUE(Shown("BtnDeal"));
        EXPECT_EQ(table->GetDeck()._listLibrary.size(), 52u);
        EXPECT_EQ(Text("labPlayerRes"), "");
        EXPECT_FALSE(Shown("BuyInsuranceWidget"));
    }
}

TEST_F(BlackjackTableTest, TheInsuranceQuestionComesBeforeAnyPlayButton) {
    // The dealer's first card, the second name here, is a face-up ace, which brings up the
    // question. Taking insurance costs half the stake: 950 - 25 = 925.
    Stack({"heitao10", "hongtaoA", "heitao9", "hongtao7"});
    DealAndWait();
    EXPECT_TRUE(Shown("BuyInsuranceWidget"));
    EXPECT_EQ(PlayButtons(), "----");
    Tap("BtnYes");
    EXPECT_EQ(Text("labCredits"), "Credits: 925");
    Seconds(0.5f);
    EXPECT_EQ(PlayButtons(), "DHS-");
}

TEST_F(BlackjackTableTest, TheFifthNextPressReshufflesBeforeTheDealComesBack) {
    for (int game = 1; game <= 5; ++game) {
        SCOPED_TRACE(game);
        // The player's 10 and 6 plus the drawn king make 26, so every game is lost on the hit and
        // costs one stake. Five of them take 1000 down to 750.
        Stack({"heitao10", "hongtao10", "heitao6", "hongtao7", "heitaoK"});
        DealAndWait();
        Tap("BtnHit");
        Seconds(0.5f);
        ASSERT_EQ(PlayButtons(), "---N");
        std::vector<std::string> order;
        for (const auto& card : table->GetDeck()._listLibrary) order.push_back(card->_strName);
        Tap("BtnOK");
        // The first four presses bring the deal button back at once and leave the count at the
        // games played. The fifth sets the count to 0 and hides both buttons until the reshuffle
        // is over.
        if (game < 5) {
            EXPECT_TRUE(Shown("BtnDeal"));
            EXPECT_EQ(table->GetTurnCount(), game);
            continue;
        }
        EXPECT_FALSE(Shown("BtnDeal"));
        EXPECT_FALSE(Shown("BtnOK"));
        EXPECT_EQ(table->GetTurnCount(), 0);
        Seconds(2.1f);
        EXPECT_TRUE(Shown("BtnDeal"));
        // The sixth game starts from the full deck, shuffled anew.
        std::vector<std::string> after;
        for (const auto& card : table->GetDeck()._listLibrary) after.push_back(card->_strName);
        ASSERT_EQ(after.size(), 52u);
        order.insert(order.begin(), {"heitaoK", "heitao6", "heitao10", "hongtao7", "hongtao10"});
        EXPECT_NE(after, order);
    }
    EXPECT_EQ(table->GetTotalMoney(), 750);
}

TEST_F(BlackjackTableTest, CreditsGoBelowZeroWhenDoublingWithNone) {
    // Nineteen lost games leave 50 credits; the twentieth deal takes them to 0.
    for (int game = 0; game < 19; ++game) {
        Stack({"heitao10", "hongtao10", "heitao6", "hongtao7", "heitaoK"});
        DealAndWait();
        Tap("BtnHit");
        Seconds(0.5f);
        Tap("BtnOK");
        // Long enough to cover the reshuffle after every fifth game as well as an ordinary return
        // to the deal button.
        Seconds(2.2f);
    }
    ASSERT_EQ(table->GetTotalMoney(), 50);
    Stack({"heitao5", "hongtao10", "heitao6", "hongtao9", "heitao2"});
    DealAndWait();
    EXPECT_EQ(table->GetTotalMoney(), 0);
    // Doubling takes a second stake without asking whether the credits cover it: 0 - 50 = -50,
    // with 100 now at stake. The values are read straight after the tap, before the game can pay
    // anything out.
    Tap("BtnDouble");
    EXPECT_EQ(table->GetTotalMoney(), -50);
    EXPECT_EQ(table->GetCurBet(), 100);
    EXPECT_EQ(Text("labCredits"), "Credits: -50");
}

TEST_F(BlackjackTableTest, TheBKeyTurnsTheDealersHiddenCard) {
    // Before any deal the key does nothing.
    engine::Input::SetKey(engine::KeyCode::B, true);
    // The key is down for a single frame and then released, so it counts as one press.
    Frame();
    engine::Input::SetKey(engine::KeyCode::B, false);
    Frames(2);
    // The player's 19 is no blackjack and the dealer's first card is no ace, so the game waits on
    // the player with the dealer's second card still face down.
    Stack({"heitao10", "hongtao9", "heitao9", "hongtaoQ"});
    DealAndWait();
    const CardSprite* hidden = table->GetMakerHand()._listCards[1].Get();
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->_sprite.Get()->spriteName(), CardSprite::BACK_SPRITE);
    engine::Input::SetKey(engine::KeyCode::B, true);
    Frame();
    engine::Input::SetKey(engine::KeyCode::B, false);
    // The face changes during a timed turn, so the sprite name is read only after it has had time
    // to finish.
    Seconds(1.2f);
    EXPECT_EQ(hidden->_sprite.Get()->spriteName(), "hongtaoQ");
}

TEST_F(BlackjackTableTest, QuitLoadsTheOutdoorScene) {
    Tap("BtnQuit");
    // The scene change needs a few frames before the new name can be read.
    Frames(3);
    EXPECT_EQ(SceneName(), "OutdoorScene");
}

}  // namespace
