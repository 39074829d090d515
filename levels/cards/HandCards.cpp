/*
 * Keeps a hand's card widgets in dealing order, and the other methods lean on that order: the
 * index sets a card's offset, slot 0 decides insurance, and slot 1 is the card turned over or
 * scaled. Points are summed afresh on each call, so no total can go stale.
 */
#include "levels/cards/HandCards.h"

#include "engine/core/GameObject.h"

namespace {

constexpr float CARD_SPACING = 30;

}  // namespace

int HandCards::GetPoints() const {
    int sum = 0;
    bool ace = false;
    for (const auto& handle : _listCards) {
        const CardSprite* card = handle.Get();
        if (!card || !card->_card) continue;
        int w = static_cast<int>(card->_card->_Weight);
        if (w == 1) ace = true;
        sum += w > 10 ? 10 : w;
    }
    // Two aces at 11 would make 22, so at most one is raised: ace and 6 go from 7 to 17, while
    // ace, 5 and 6 stay at 12.
    if (sum < 12 && ace) sum += 10;
    return sum;
}

void HandCards::AddCard(CardSprite* cardSprite, bool IsShowCard) {
    if (!cardSprite) return;
    _listCards.emplace_back(cardSprite);
    int index = static_cast<int>(_listCards.size()) - 1;
    cardSprite->SetPos({CARD_SPACING * static_cast<float>(index), 0, 0}, index, _vtPokerBeginPos, IsShowCard);
}

void HandCards::UpdateCardsPos() {
    for (int index = static_cast<int>(_listCards.size()) - 1; index >= 0; --index)
        if (CardSprite* card = _listCards[index].Get())
            card->SetPos({CARD_SPACING * static_cast<float>(index), 0, 0}, index, _vtPokerBeginPos, true);
}

void HandCards::ShowFirstCard() {
    if (_listCards.size() > 1)
        if (CardSprite* card = _listCards[1].Get()) card->ReverseCard();
}

void HandCards::PlayScaleAnim() {
    if (_listCards.size() > 1)
        if (CardSprite* card = _listCards[1].Get()) card->PlayScaleAnim(1.1f);
}

bool HandCards::IsExistInsuranceCard() const {
    if (_listCards.empty()) return false;
    const CardSprite* card = _listCards[0].Get();
    return card && card->_card && card->_card->_Weight == EuWeight::A;
}

void HandCards::Clear() {
    while (!_listCards.empty()) {
        if (CardSprite* card = _listCards.back().Get()) {
            // The card is read before its widget is handed away.
            if (_deck) _deck->AddCard(card->_card);
            if (_pushCard) _pushCard(card->gameObject());
        }
        // Dropped even when the widget is gone, or the loop would never end.
        _listCards.pop_back();
    }
}
