/*
 * Checks the card classes without a blackjack table: the order and dealing of a deck, the points
 * and layout of a hand, and the reward card that turns over. CardModelTest builds its widgets from
 * UI templates under a root made in SetUp, and CardItemTest reuses that root for reward cards.
 * Deck and hand meet in Clear, which returns the cards to the deck and passes their widgets to a
 * callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfo.h"
#include "foundation/tables/EquipInfoTable.h"
#include "levels/cards/CardItem.h"
#include "levels/cards/CardSprite.h"
#include "levels/cards/Deck.h"
#include "levels/cards/HandCards.h"
#include "support/GameFixture.h"

class CardModelTest : public GameTest {
  protected:
    // A hand of card widgets made from the shipped playing-card template.
    std::vector<CardSprite*> Cards(const std::vector<std::pair<const char*, EuWeight>>& faces) {
        // Each widget gets its own card straight from the given name and weight, with no deck
        // involved. The two are not checked against each other, so a case must pair them
        // correctly. The returned pointers refer to components of objects under root; the caller
        // does not own them.
        std::vector<CardSprite*> out;
        for (auto [name, weight] : faces) {
            engine::GameObject* go = engine::UITools::AddChild(root, "UI/Poker");
            CardSprite* card = go->GetComponent<CardSprite>();
            card->_card = std::make_shared<CardType>(name, weight);
            out.push_back(card);
        }
        return out;
    }
    void SetUp() override {
        GameTest::SetUp();
        root = MakeUIRoot();
    }
    engine::GameObject* root = nullptr;
};

TEST_F(CardModelTest, NewDeckRunsSuitBySuitFromAceToKing) {
    std::vector<std::shared_ptr<CardType>> cards = Deck::NewCards();
    ASSERT_EQ(cards.size(), 52u);
    EXPECT_EQ(cards.front()->_strName, "fangpianA");
    EXPECT_EQ(cards.front()->_Weight, EuWeight::A);
    EXPECT_EQ(cards.back()->_strName, "hongtaoK");
    EXPECT_EQ(cards.back()->_Weight, EuWeight::K);
    // Each suit fills 13 places and the ace comes first, so index 22 is the tenth card of the
    // second suit.
    EXPECT_EQ(cards[13 + 9]->_strName, "heitao10");
}

TEST_F(CardModelTest, DealtCardsComeFromTheTopAndReturnToTheBottom) {
    engine::Random::InitState(7);
    Deck deck;
    ASSERT_EQ(deck._listLibrary.size(), 52u);
    // The back of the list is the top of the deck and the front is the bottom.
    std::shared_ptr<CardType> top = deck._listLibrary.back();
    std::shared_ptr<CardType> dealt = deck.DealTo();
    EXPECT_EQ(dealt, top);
    deck.AddCard(dealt);
    EXPECT_EQ(deck._listLibrary.front(), dealt);
    // With the card back at the bottom the deck holds 52 again, so 51 other cards must come off
    // before it returns on the 52nd deal. That shows the two ends are not mixed up.
    for (int k = 0; k < 51; ++k) EXPECT_NE(deck.DealTo(), dealt);
    EXPECT_EQ(deck.DealTo(), dealt);
    EXPECT_EQ(deck.DealTo(), nullptr);  // empty: logged, nothing dealt
}

TEST_F(CardModelTest, HandPointsCountOneAceAsEleven) {
    using W = EuWeight;
    struct Case {
        std::vector<std::pair<const char*, EuWeight>> cards;
        int points;
    };
    // An ace counts 11 only while the hand stays within 21. Two aces make 11 + 1 = 12 and a nine
    // lifts them to 21; ace, five and seven would be 23, so the ace drops to 1 and the hand is 13.
    // Without an ace the sum may pass 21, as in 22.
    const Case cases[] = {
        {{{"heitaoA", W::A}, {"heitaoK", W::K}}, 21},
        {{{"heitaoA", W::A}, {"hongtaoA", W::A}}, 12},
        {{{"heitaoA", W::A}, {"hongtaoA", W::A}, {"heihua9", W::Nine}}, 21},
        {{{"heitaoA", W::A}, {"heitao5", W::Five}, {"heitao7", W::Seven}}, 13},
        {{{"heitaoK", W::K}, {"heitaoQ", W::Q}, {"heitao2", W::Two}}, 22},
    };
    for (const Case& c : cases) {
        // Adding cards and counting points need neither a deck nor a callback, so both are left
        // null. Clear is not called on this hand.
        HandCards hand(nullptr, nullptr, {0, 0, 0});
        for (CardSprite* card : Cards(c.cards)) hand.AddCard(card, true);
        EXPECT_EQ(hand.GetPoints(), c.points) << c.cards.size() << " cards, first " << c.cards[0].first;
    }
}

// Cards lie 30 apart to the right, later ones above; a face-down card keeps its back.
TEST_F(CardModelTest, HandLaysCardsOutAndGivesThemBack) {
    engine::Random::InitState(3);
    Deck deck;
    // Emptied so that whatever the deck holds at the end came from the hand.
    deck._listLibrary.clear();
    std::vector<engine::GameObject*> pooled;
    // Collects the widgets that Clear hands over, while the card values go back to the deck.
    HandCards hand(&deck, [&](engine::GameObject* go) { pooled.push_back(go); }, {-100, 50, 0});
    auto cards =
        Cards({{"heitaoA", EuWeight::A}, {"hongtao9", EuWeight::Nine}, {"heihua3", EuWeight::Three}});
    hand.AddCard(cards[0], true);
    hand.AddCard(cards[1], false);
    hand.AddCard(cards[2], true);
    EXPECT_EQ(cards[2]->transform()->localPosition().x, -100);  // flies in from the begin point
    Seconds(0.5f);
    for (int i = 0; i < 3; ++i) {
        // The places are 0, 30 and 60, measured after the flight from the begin point has ended.
        EXPECT_NEAR(cards[i]->transform()->localPosition().x, 30.0f * i, 0.01f) << i;
        EXPECT_EQ(cards[i]->_sprite->depth(), i);
    }
    EXPECT_EQ(cards[0]->_sprite->spriteName(), "heitaoA");
    EXPECT_EQ(cards[1]->_sprite->spriteName(), CardSprite::BACK_SPRITE);
    // The hand opens with a face-up ace, the same situation in which the table offers insurance on
    // the dealer's cards.
    EXPECT_TRUE(hand.IsExistInsuranceCard());
    // The card that turns is the second in the hand, index 1, the one added face down. It must end
    // in the same place it had before the turn.
    hand.ShowFirstCard();  // the dealer's hidden card turns up
    Seconds(1.1f);
    EXPECT_EQ(cards[1]->_sprite->spriteName(), "hongtao9");
    EXPECT_NEAR(cards[1]->transform()->localPosition().x, 30.0f, 0.01f);
    // Cards go back from the last to the first, each to the bottom of the deck, which is why the
    // hand's first card ends up at the front of the list.
    hand.Clear();
    EXPECT_TRUE(hand._listCards.empty());
    EXPECT_EQ(pooled.size(), 3u);
    ASSERT_EQ(deck._listLibrary.size(), 3u);
    EXPECT_EQ(deck._listLibrary.front()->_strName, "heitaoA");  // the last cleared is at the bottom
}

class CardItemTest : public CardModelTest {
  protected:
    CardItem* NewCard() {
        return engine::UITools::AddChild(root, "UI/BoxCardItem")->GetComponent<CardItem>();
    }
    // The child must exist and carry a label, as neither lookup is checked for null.
    static std::string Text(CardItem* card, const char* child) {
        return card->transform()->FindDeep(child)->gameObject()->GetComponent<engine::UILabel>()->text();
    }
    static engine::UISprite* Icon(CardItem* card) {
        return card->transform()->FindDeep("SpriteItem")->gameObject()->GetComponent<engine::UISprite>();
    }
};

TEST_F(CardItemTest, ShowsCurrencyAndEquipmentRewards) {
    CardItem* gems = NewCard();
    // The first argument selects the reward: here a currency, further down the ID of an equipment
    // row.
    gems->SetCard(2, 10);
    EXPECT_EQ(Text(gems, "LabelItemCount"), "x10");
    EXPECT_EQ(Text(gems, "LabelItemName"), "Gems");
    EXPECT_EQ(Icon(gems)->spriteName(), "huoBi_zuanShi");

    // An equipment row sold several to a buy: the amount shown is multiplied, the count kept.
    const auto* table = GameDataMgr::GetInstance()->m_oEquipInfoDataTable.get();
    const QDX_DATA_TABLE::EquipInfo* row = nullptr;
    // Takes the first row sold in a bundle instead of a fixed ID, so the test keeps working when
    // the table's rows change. The assertion below catches a table that has none.
    for (int i = 0; i < table->GetCount() && !row; ++i)
        if (table->Item(i)->m_iCountPerBuy > 1) row = table->Item(i);
    ASSERT_NE(row, nullptr);
    CardItem* item = NewCard();
    item->SetCard(row->m_iID, 2);
    // With five to a buy, for instance, two buys would show "x10", while GetRewardCount still
    // answers 2.
    EXPECT_EQ(Text(item, "LabelItemCount"), "x" + std::to_string(2 * row->m_iCountPerBuy));
    EXPECT_EQ(Text(item, "LabelItemName"), row->m_strName);
    EXPECT_EQ(Icon(item)->spriteName(), row->m_strIconName);
    EXPECT_EQ(item->GetRewardCount(), 2);
    EXPECT_EQ(item->GetRewardType(), row->m_iID);

    CardItem* none = NewCard();
    none->SetCard(5, 3);
    EXPECT_EQ(Icon(none)->spriteName(), "");
    EXPECT_EQ(Text(none, "LabelItemName"), "");
}

TEST_F(CardItemTest, TurnsOnceAndRunsItsActionAtTheEnd) {
    CardItem* card = NewCard();
    card->SetReverCardSpend(10);
    EXPECT_EQ(Text(card, "LabelReverseCount"), "x10");
    card->SetCard(1, 300);
    int ran = 0;
    card->ReverseCard([&] { ++ran; });
    // The second call comes while the first turn is under way and is ignored, so its action never
    // runs. The card already reports itself finished here, before any time has passed.
    card->ReverseCard([&] { ++ran; });
    EXPECT_TRUE(card->GetIsFinishCard());
    // Partway through the turn the action must still be waiting; by 1.3 seconds in all it has run
    // exactly once.
    Seconds(0.3f);
    EXPECT_EQ(ran, 0);
    Seconds(1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Icon(card)->enabled());
    // The turn must leave the icon at its full width.
    EXPECT_EQ(Icon(card)->transform()->localScale().x, 1);
}
