/*
 * Builds, shuffles and deals the pack. DealTo takes from the back of _listLibrary and AddCard
 * inserts at the front, so a returned card comes out last unless Shuffle runs first.
 */
#include "levels/cards/Deck.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Random.h"

std::vector<std::shared_ptr<CardType>> Deck::NewCards() {
    std::vector<std::shared_ptr<CardType>> cards;
    for (const char* suit : SUITS)
        for (int r = 0; r < 13; ++r)
            cards.push_back(
                std::make_shared<CardType>(std::string(suit) + RANKS[r], static_cast<EuWeight>(r + 1)));
    return cards;
}

Deck::Deck() : _listLibrary(NewCards()) {
    Shuffle();
}

void Deck::Shuffle() {
    // Slot k swaps with a slot from 0 to k, itself included; at k = 51 that is the whole pack.
    // Just the cards now in the library are mixed.
    for (int k = static_cast<int>(_listLibrary.size()) - 1; k >= 0; --k) {
        int j = engine::Random::Range(0, k + 1);
        std::swap(_listLibrary[k], _listLibrary[j]);
    }
}

std::shared_ptr<CardType> Deck::DealTo() {
    if (_listLibrary.empty()) {
        engine::Log::Error("library count is zero");
        return nullptr;
    }
    std::shared_ptr<CardType> card = std::move(_listLibrary.back());
    _listLibrary.pop_back();
    return card;
}

void Deck::AddCard(std::shared_ptr<CardType> card) {
    if (card) _listLibrary.insert(_listLibrary.begin(), std::move(card));
}
