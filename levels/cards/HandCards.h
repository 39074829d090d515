#pragma once
// One blackjack hand: its cards in dealing order laid out 30 apart, its points, and the way its cards
// go back to the deck and its widgets to the table's pool.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "levels/cards/CardSprite.h"
#include "levels/cards/Deck.h"

class HandCards {
  public:
    // `deck` and `pushCard` belong to the table that owns the hand; `pushCard` takes a card widget back.
    HandCards(Deck* deck, std::function<void(engine::GameObject*)> pushCard, engine::Vector3 pokerBeginPos)
        : _deck(deck), _pushCard(std::move(pushCard)), _vtPokerBeginPos(pokerBeginPos) {}

    // Face cards count 10; one ace counts 11 while that keeps the sum at most 21.
    int GetPoints() const;
    void AddCard(CardSprite* cardSprite, bool IsShowCard);
    void ShowFirstCard();
    void PlayScaleAnim();
    void UpdateCardsPos();
    void Clear();
    bool IsExistInsuranceCard() const;

    std::vector<engine::Handle<CardSprite>> _listCards;

  private:
    Deck* _deck;
    std::function<void(engine::GameObject*)> _pushCard;
    engine::Vector3 _vtPokerBeginPos;
};
