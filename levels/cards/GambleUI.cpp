/*
 * Runs a blackjack table whose state is largely which buttons are visible. Deal takes the stake
 * and leads to a paid blackjack, an insurance offer, or the player's turn. Hit and Double either
 * bust or hand over to TurnToMaker, as Stand does, and MakerRoutine draws for the dealer and
 * settles. The stake leaves m_iTotalMoney when it is placed and sits in m_iCurBet; each way a
 * round ends sets m_iCurBet to 0 and shows OK. OK clears the table and opens the next round, with
 * a shuffle after some of them.
 */
#include "levels/cards/GambleUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UISign.h"

namespace {

constexpr float DEAL_WAIT = 0.35f;    // game seconds between two dealt cards
constexpr float MAKER_WAIT = 0.5f;    // game seconds between two dealer draws
constexpr float SHUFFLE_TIME = 2.0f;  // the shuffle animation and a little more
const engine::Vector3 PLAYER_BEGIN_POS(360, 220, 0);
const engine::Vector3 MAKER_BEGIN_POS(360, 30, 0);
const engine::Vector3 DECK_POS(360, 190, 0);

// An object that was not found is skipped, here and in SetText, so callers need no checks of their
// own.
void SetActive(const engine::Handle<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(active);
}
void SetText(const engine::Handle<engine::UILabel>& lab, const std::string& text) {
    if (engine::UILabel* l = lab.Get()) l->SetText(text);
}

}  // namespace

float GambleUI::EvaluateNoLineCurve(float t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}

void GambleUI::Awake() {
    _instance = engine::Handle<GambleUI>(this);
    engine::Transform* root = transform();
    _objDeal = Descendant(root, "BtnDeal");
    _objDouble = Descendant(root, "BtnDouble");
    _objHit = Descendant(root, "BtnHit");
    _objStand = Descendant(root, "BtnStand");
    _objOK = Descendant(root, "BtnOK");
    _objBuyInsuranceWidget = Descendant(root, "BuyInsuranceWidget");
    _labBet = DescendantComponent<engine::UILabel>(root, "labBet");
    _labCredits = DescendantComponent<engine::UILabel>(root, "labCredits");
    _labMakerRes = DescendantComponent<engine::UILabel>(root, "labMakerRes");
    _labPlayerRes = DescendantComponent<engine::UILabel>(root, "labPlayerRes");
    _labBJ = DescendantComponent<engine::UILabel>(root, "labBlackJack");
    _objMakerPokerParent = Descendant(root, "MakerPokerParent");
    _objPlayerPokerParent = Descendant(root, "PlayerPokerParent");
    // Both hands have a label called "labPoints", so each is searched for under its own parent
    // rather than from the root.
    if (engine::GameObject* maker = _objMakerPokerParent.Get())
        _labMakerPoints = DescendantComponent<engine::UILabel>(maker->transform(), "labPoints");
    if (engine::GameObject* player = _objPlayerPokerParent.Get())
        _labPlayerPoints = DescendantComponent<engine::UILabel>(player->transform(), "labPoints");

    const struct {
        engine::GameObject* obj;
        int sign;
    } buttons[] = {
        {_objDeal.Get(), UISign::GAMBLE_UI_DEAL},
        {_objDouble.Get(), UISign::GAMBLE_UI_DOUBLE},
        {_objHit.Get(), UISign::GAMBLE_UI_HIT},
        {_objStand.Get(), UISign::GAMBLE_UI_STAND},
        {_objOK.Get(), UISign::GAMBLE_UI_OK},
        {Descendant(root, "BtnQuit"), UISign::GAMBLE_UI_QUIT},
        {Descendant(Descendant(root, "BuyInsuranceWidget"), "BtnNo"), UISign::GAMBLE_UI_INSURANCE_NO},
        {Descendant(Descendant(root, "BuyInsuranceWidget"), "BtnYes"), UISign::GAMBLE_UI_INSURANCE_YES},
        {Descendant(root, "BtnShuffle"), UISign::GAMBLE_UI_SHUFFLE},
    };
    // A button missing from the layout is skipped; the others still report their sign to
    // OnBtnClick.
    for (const auto& b : buttons)
        if (b.obj) InitBtnObject(b.obj, b.sign, true);

    m_oPokerPool = std::make_unique<CachePool>(8, POKER_PATH);
    m_oDeck = std::make_unique<Deck>();
    // The lambda holds the pool by raw pointer, so it must not be called once m_oPokerPool is
    // gone. Both hands are given the same deck.
    auto push = [pool = m_oPokerPool.get()](engine::GameObject* card) { pool->PushWidget(card); };
    m_oPlayerHandCards = std::make_unique<HandCards>(m_oDeck.get(), push, PLAYER_BEGIN_POS);
    m_oMakerHandCards = std::make_unique<HandCards>(m_oDeck.get(), push, MAKER_BEGIN_POS);

    ShowRes("", "");
    ShowPlayerIntersectionBtn(false, false, false, false);
    m_euRes = RoundRes::eu_default;
    ClearLab();
    RefreshMoney();
    // Needs the pool made above, since the cards of the shuffle animation are taken from it.
    InitAnimCard();
}

void GambleUI::Start() {
    // Deal stays hidden until the Invoke below brings it back, so no round starts while the
    // shuffle animation is running.
    ShowDeal(false);
    PlayShuffleAnim();
    Invoke("ShowInteractionBtn", SHUFFLE_TIME);
}

void GambleUI::Update() {
    // A look at the dealer's hidden card.
    if (engine::Input::GetKeyUp(engine::KeyCode::B)) m_oMakerHandCards->ShowFirstCard();
}

void GambleUI::OnDestroy() {
    // Cleared only if it still points here, so the end of an old table does not wipe out a newer
    // one that has registered itself in Awake.
    if (_instance.Get() == this) _instance = {};
}

void GambleUI::OnBtnClick(BaseButton* obj) {
    switch (obj->m_iSign) {
        case UISign::GAMBLE_UI_DEAL:
            // Hidden at once, so a second press cannot start a second deal with its own stake.
            ShowDeal(false);
            Deal();
            break;
        case UISign::GAMBLE_UI_DOUBLE:
            Double();
            break;
        case UISign::GAMBLE_UI_HIT:
            Hit();
            break;
        case UISign::GAMBLE_UI_STAND:
            TurnToMaker();
            // Hiding the buttons after TurnToMaker does not hide the OK of the finished round:
            // MakerRoutine waits MAKER_WAIT before it can show it.
            ShowPlayerIntersectionBtn(false, false, false, false);
            break;
        case UISign::GAMBLE_UI_OK:
            RefreshMoney();
            ClearLab();
            m_oMakerHandCards->Clear();
            m_oPlayerHandCards->Clear();
            // Counting from 0, four presses of OK raise the count to 4 and the fifth shuffles and
            // resets it, so five rounds are played between these shuffles.
            if (m_iTurnCount == 4) {
                m_iTurnCount = 0;
                PlayShuffleAnim();
                Invoke("ShowInteractionBtn", SHUFFLE_TIME);
                // Here OK must be hidden by hand, because ShowInteractionBtn, which hides it in
                // the other branch, runs only after SHUFFLE_TIME.
                SetActive(_objOK, false);
            } else {
                ++m_iTurnCount;
                ShowInteractionBtn();
            }
            break;
        case UISign::GAMBLE_UI_QUIT:
            engine::SceneManager::LoadScene("OutdoorScene");
            break;
        case UISign::GAMBLE_UI_INSURANCE_NO:
            ShowPlayerIntersectionBtn(true, true, true, false);
            SetActive(_objBuyInsuranceWidget, false);
            m_oMakerHandCards->PlayScaleAnim();
            break;
        case UISign::GAMBLE_UI_INSURANCE_YES:
            // The price is taken at once and is not given back when CheckInsurance finds no 21.
            m_iTotalMoney -= INSURANCE_BIT;
            RefreshMoney();
            SetActive(_objBuyInsuranceWidget, false);
            Invoke("CheckInsurance", 0.2f);
            break;
        case UISign::GAMBLE_UI_SHUFFLE:
            PlayShuffleAnim();
            break;
        default:
            break;
    }
}

void GambleUI::Deal() {
    StartCoroutine(DealRoutine());
}

// Cards go player, dealer, player, dealer, with a wait after each so that the flights follow one
// another. The last one is passed with IsShowCard false. No play button appears until all four are
// out and the hands have been judged.
engine::Routine GambleUI::DealRoutine() {
    m_iTotalMoney -= BET;
    m_iCurBet = BET;
    RefreshMoney();
    co_await engine::NextFrame();
    PushCard(_objPlayerPokerParent.Get(), *m_oPlayerHandCards, nullptr, true);
    co_await engine::WaitForSeconds(DEAL_WAIT);
    PushCard(_objMakerPokerParent.Get(), *m_oMakerHandCards, nullptr, true);
    co_await engine::WaitForSeconds(DEAL_WAIT);
    PushCard(_objPlayerPokerParent.Get(), *m_oPlayerHandCards, nullptr, true);
    co_await engine::WaitForSeconds(DEAL_WAIT);
    PushCard(_objMakerPokerParent.Get(), *m_oMakerHandCards, nullptr, false);
    co_await engine::WaitForSeconds(DEAL_WAIT);
    ShowPoints(_labPlayerPoints.Get(), *m_oPlayerHandCards);
    ShowDeal(false);
    if (m_oPlayerHandCards->GetPoints() == 21) {
        // Blackjack pays three times the stake; the dealer's hand is not looked at.
        ShowPlayerIntersectionBtn(false, false, false, false);
        if (engine::UILabel* bj = _labBJ.Get()) bj->gameObject()->SetActive(true);
        // For a stake of 10, taken at the start of the deal, 30 comes back, so the credits end 20
        // higher than before the round.
        m_iTotalMoney += 3 * m_iCurBet;
        m_iCurBet = 0;
        RefreshMoney();
        ShowPlayerIntersectionBtn(false, false, false, true);
    } else if (m_oMakerHandCards->IsExistInsuranceCard()) {
        // Hit, Stand and Double stay hidden while the offer is open. They come back on No, or from
        // CheckInsurance when the dealer does not have 21.
        SetActive(_objBuyInsuranceWidget, true);
    } else {
        ShowPlayerIntersectionBtn(true, true, true, false);
    }
}

// Moves the top card of the deck into a hand on a widget from the pool. With an empty deck or no
// usable widget the hand stays as it was, so callers read the points again afterwards.
void GambleUI::PushCard(engine::GameObject* cardParent, HandCards& oHandCards, engine::UILabel* /*labPoints*/,
                        bool IsShowCard) {
    std::shared_ptr<CardType> card = m_oDeck->DealTo();
    if (!card) return;
    engine::GameObject* widget = m_oPokerPool->PopWidget(cardParent);
    CardSprite* sprite = widget ? widget->GetComponent<CardSprite>() : nullptr;
    if (!sprite) {
        // Goes back to the bottom of the deck, so a failed widget does not cost the pack a card.
        m_oDeck->AddCard(card);
        return;
    }
    sprite->SetPoker(card);
    // SetPoker has just put the face on the widget; the back covers it again so that the card
    // enters the hand face down.
    if (engine::UISprite* s = sprite->_sprite.Get()) s->SetSpriteName(CardSprite::BACK_SPRITE);
    oHandCards.AddCard(sprite, IsShowCard);
}

// Runs 0.2 s after Yes. If the dealer has 21 the round ends here: a stake of 10 brings 20 back,
// which is 10 won less the INSURANCE_BIT already paid. Otherwise the player's turn opens as usual.
void GambleUI::CheckInsurance() {
    m_oMakerHandCards->PlayScaleAnim();
    if (m_oMakerHandCards->GetPoints() == 21) {
        m_iTotalMoney += 2 * m_iCurBet;
        m_iCurBet = 0;
        RefreshMoney();
        m_oMakerHandCards->ShowFirstCard();
        ShowPoints(_labMakerPoints.Get(), *m_oMakerHandCards);
        ShowPlayerIntersectionBtn(false, false, false, true);
    } else {
        ShowPlayerIntersectionBtn(true, true, true, false);
    }
}

void GambleUI::Hit() {
    PushCard(_objPlayerPokerParent.Get(), *m_oPlayerHandCards, nullptr, true);
    ShowPoints(_labPlayerPoints.Get(), *m_oPlayerHandCards);
    const int points = m_oPlayerHandCards->GetPoints();
    if (points > 21) {
        SetText(_labPlayerRes, "BUST");
        // The stake left the credits at the deal, so a loss only has to clear it.
        m_iCurBet = 0;
        RefreshMoney();
        ShowPlayerIntersectionBtn(false, false, false, true);
    } else if (points == 21) {
        // At 21 the hand stands by itself, with no further press from the player.
        TurnToMaker();
        ShowPlayerIntersectionBtn(false, false, false, false);
    } else {
        // Double is offered on the first two cards only, so it is gone after a hit.
        ShowPlayerIntersectionBtn(true, true, false, false);
    }
}

// The credits are not compared with the stake: doubling may take them below zero.
void GambleUI::Double() {
    // Taken before m_iCurBet is doubled: with a stake of 10, another 10 leaves the credits and the
    // stake becomes 20, so a win pays 40 through BustCard.
    m_iTotalMoney -= m_iCurBet;
    m_iCurBet *= 2;
    RefreshMoney();
    PushCard(_objPlayerPokerParent.Get(), *m_oPlayerHandCards, nullptr, true);
    ShowPoints(_labPlayerPoints.Get(), *m_oPlayerHandCards);
    ShowPlayerIntersectionBtn(false, false, false, false);
    if (m_oPlayerHandCards->GetPoints() > 21) {
        SetText(_labPlayerRes, "BUST");
        m_iCurBet = 0;
        RefreshMoney();
        ShowPlayerIntersectionBtn(false, false, false, true);
    } else {
        // Doubling buys exactly one card; without a bust the dealer plays next, whatever the
        // points are.
        TurnToMaker();
    }
}

// Reached from Stand, from a hit to exactly 21 and from a double that did not bust, so the player
// holds at most 21 when MakerRoutine compares the hands.
void GambleUI::TurnToMaker() {
    m_oMakerHandCards->ShowFirstCard();
    ShowPoints(_labMakerPoints.Get(), *m_oMakerHandCards);
    StartCoroutine(MakerRoutine());
}

// The dealer stands on every 17 or more, a soft 17 too.
engine::Routine GambleUI::MakerRoutine() {
    co_await engine::WaitForSeconds(MAKER_WAIT);
    // Each pass either settles or draws one card. A dealer on 12 who draws a 4 has 16 and goes
    // round again; a 5 then makes 21, which the next pass compares with the player.
    while (true) {
        const int maker = m_oMakerHandCards->GetPoints();
        if (maker > 16) {
            const int player = m_oPlayerHandCards->GetPoints();
            if (player > maker) {
                ShowRes("WIN", "LOSE");
                BustCard(RoundRes::eu_playWin);
            } else if (player < maker) {
                ShowRes("LOSE", "WIN");
                // Nothing is paid on a loss, so this branch clears the stake itself instead of
                // calling BustCard.
                m_iCurBet = 0;
                RefreshMoney();
            } else {
                ShowRes("PUSH", "PUSH");
                BustCard(RoundRes::eu_draw);
            }
            ShowPlayerIntersectionBtn(false, false, false, true);
            co_return;
        }
        PushCard(_objMakerPokerParent.Get(), *m_oMakerHandCards, nullptr, true);
        ShowPoints(_labMakerPoints.Get(), *m_oMakerHandCards);
        // A dealer's bust is settled at once, without comparing the hands, since a player who went
        // over 21 never gets this far.
        if (m_oMakerHandCards->GetPoints() > 21) {
            SetText(_labMakerRes, "BUST");
            BustCard(RoundRes::eu_playWin);
            co_return;
        }
        co_await engine::WaitForSeconds(MAKER_WAIT);
    }
}

// Pays out and closes the round, for a draw as well as a win. With a stake of 10, eu_draw returns
// 10 and eu_playWin 20; another result would pay nothing.
void GambleUI::BustCard(RoundRes res) {
    if (res == RoundRes::eu_draw)
        m_iTotalMoney += m_iCurBet;
    else if (res == RoundRes::eu_playWin)
        m_iTotalMoney += 2 * m_iCurBet;
    // Cleared after the payment, which reads it; a second call would then add nothing.
    m_iCurBet = 0;
    RefreshMoney();
    ShowPlayerIntersectionBtn(false, false, false, true);
}

void GambleUI::RefreshMoney() {
    SetText(_labBet, "Your Bet: " + std::to_string(m_iCurBet));
    SetText(_labCredits, "Credits: " + std::to_string(m_iTotalMoney));
}

void GambleUI::ClearLab() {
    SetActive(_objBuyInsuranceWidget, false);
    if (engine::UILabel* bj = _labBJ.Get()) bj->gameObject()->SetActive(false);
    SetText(_labMakerPoints, "");
    SetText(_labPlayerPoints, "");
    ShowRes("", "");
}

void GambleUI::ShowRes(const char* play, const char* maker) {
    SetText(_labPlayerRes, play);
    SetText(_labMakerRes, maker);
}

void GambleUI::ShowPoints(engine::UILabel* lab, const HandCards& hand) {
    if (lab) lab->SetText(std::to_string(hand.GetPoints()));
}

// Sets all four buttons on each call, so a caller names the complete state it wants. Deal is
// separate and goes through ShowDeal.
void GambleUI::ShowPlayerIntersectionBtn(bool showHit, bool showStand, bool showDouble, bool showOK) {
    SetActive(_objHit, showHit);
    SetActive(_objStand, showStand);
    SetActive(_objDouble, showDouble);
    SetActive(_objOK, showOK);
}

void GambleUI::ShowInteractionBtn() {
    ShowDeal(true);
    ShowPlayerIntersectionBtn(false, false, false, false);
}

void GambleUI::ShowDeal(bool show) {
    SetActive(_objDeal, show);
}

// The first count widgets go to the left half and the rest to the right: with count at 3, k = 4
// fills pokerRight[1]. They get no CardType and serve the animation alone.
void GambleUI::InitAnimCard() {
    for (int k = 0; k < 2 * count; ++k) {
        engine::GameObject* widget = m_oPokerPool->PopWidget(gameObject());
        CardSprite* card = widget ? widget->GetComponent<CardSprite>() : nullptr;
        (k < count ? pokerLeft[k] : pokerRight[k - count]) = engine::Handle<CardSprite>(card);
    }
}

void GambleUI::PlayShuffleAnim() {
    StartCoroutine(ShuffleRoutine());
}

// Puts the two halves at the sides, brings them together pair by pair in the middle, then sends
// them all to the deck's place.
engine::Routine GambleUI::ShuffleRoutine() {
    co_await engine::WaitForSeconds(0.2f);
    for (int j = 0; j < count; ++j) {
        if (CardSprite* c = pokerLeft[j].Get()) c->transform()->SetLocalPosition({-400, 0, 0});
        if (CardSprite* c = pokerRight[j].Get()) c->transform()->SetLocalPosition({400, 0, 0});
    }
    co_await engine::NextFrame();
    for (int j = 0; j < count; ++j) {
        if (CardSprite* c = pokerLeft[j].Get()) c->MoveToPoint({0, 15, 0}, 0.5f);
        if (CardSprite* c = pokerRight[j].Get()) c->MoveToPoint({0, 15, 0}, 0.5f);
        // The short wait inside the loop staggers the pairs, so they arrive one after another
        // instead of as one block.
        co_await engine::WaitForSeconds(0.01f);
    }
    co_await engine::WaitForSeconds(0.8f);
    for (int j = 0; j < count; ++j) {
        if (CardSprite* c = pokerLeft[j].Get()) c->MoveToPoint(DECK_POS, 0.6f);
        if (CardSprite* c = pokerRight[j].Get()) c->MoveToPoint(DECK_POS, 0.6f);
    }
    // The real shuffle, separate from the moving widgets. It happens a second or more after the
    // start, so cards dealt before then would come from the old order.
    m_oDeck->Shuffle();
    co_await engine::NextFrame();
}

void GambleUI::Register() {
    // Both names have to match the strings passed to Invoke in Start and OnBtnClick.
    engine::TypeBuilder<GambleUI>("GambleUI")
        .Base<UILogic>()
        .Method("ShowInteractionBtn", &GambleUI::ShowInteractionBtn)
        .Method("CheckInsurance", &GambleUI::CheckInsurance);
}
