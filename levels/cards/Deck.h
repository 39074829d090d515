#pragma once
// The 52 playing cards of the blackjack table; the last card is the top of the deck.
#include <memory>
#include <vector>

#include "levels/cards/CardType.h"

class Deck {
  public:
    // Builds the cards suit by suit, ace to king, then shuffles them.
    Deck();

    void Shuffle();
    // Takes the top card; null (logged) from an empty deck.
    std::shared_ptr<CardType> DealTo();
    // Puts a card back at the bottom.
    void AddCard(std::shared_ptr<CardType> card);
    void PlayShuffleAnim() {}

    std::vector<std::shared_ptr<CardType>> _listLibrary;
    int i = 0;

    static constexpr const char* SUITS[] = {"fangpian", "heitao", "heihua", "hongtao"};
    static constexpr const char* RANKS[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // The unshuffled order, ace of "fangpian" first.
    static std::vector<std::shared_ptr<CardType>> NewCards();
};
