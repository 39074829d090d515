#pragma once
// The blackjack table: a fixed 50 stake against a dealer who draws to 17, insurance against an
// ace, doubling, and a reshuffle after every fifth game, played with the table's own credits.
#include <array>
#include <memory>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "foundation/pools/CachePool.h"
#include "foundation/screens/UILogic.h"
#include "levels/cards/CardSprite.h"
#include "levels/cards/Deck.h"
#include "levels/cards/HandCards.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class GambleUI : public UILogic {
  public:
    enum class RoundRes : int { eu_playWin = 0, eu_makerWin = 1, eu_draw = 2, eu_default = 3 };

    static constexpr int BET = 50;
    static constexpr int INSURANCE_BIT = 25;
    static constexpr int count = 26;  // animation cards per side
    static constexpr const char* POKER_PATH = "UI/Poker";

    static GambleUI* Instance() { return _instance.Get(); }
    // The easing of the card turn: keys (0, 0) and (1, 1) with flat tangents.
    static float EvaluateNoLineCurve(float t);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnBtnClick(BaseButton* obj) override;

    void Deal();
    void Hit();
    void Double();
    void TurnToMaker();
    void CheckInsurance();
    void BustCard(RoundRes res);
    void PushCard(engine::GameObject* cardParent, HandCards& oHandCards, engine::UILabel* labPoints,
                  bool IsShowCard);
    void RefreshMoney();
    void ClearLab();
    void ShowRes(const char* play, const char* maker);
    void ShowPlayerIntersectionBtn(bool showHit, bool showStand, bool showDouble, bool showOK);
    void ShowInteractionBtn();
    void ShowDeal(bool show);
    void InitAnimCard();
    void PlayShuffleAnim();

    int GetTotalMoney() const { return m_iTotalMoney; }
    int GetCurBet() const { return m_iCurBet; }
    int GetTurnCount() const { return m_iTurnCount; }
    Deck& GetDeck() { return *m_oDeck; }
    const HandCards& GetPlayerHand() const { return *m_oPlayerHandCards; }
    const HandCards& GetMakerHand() const { return *m_oMakerHandCards; }

    static void Register();

  private:
    engine::Routine DealRoutine();
    engine::Routine MakerRoutine();
    engine::Routine ShuffleRoutine();
    void ShowPoints(engine::UILabel* lab, const HandCards& hand);

    engine::Handle<engine::GameObject> _objDouble, _objHit, _objStand, _objOK, _objDeal;
    engine::Handle<engine::UILabel> _labBet, _labCredits;
    engine::Handle<engine::UILabel> _labMakerRes, _labPlayerRes;
    engine::Handle<engine::GameObject> _objMakerPokerParent, _objPlayerPokerParent;
    engine::Handle<engine::UILabel> _labMakerPoints, _labPlayerPoints;
    engine::Handle<engine::UILabel> _labBJ;
    std::unique_ptr<Deck> m_oDeck;  // made with the screen: built and shuffled then
    std::unique_ptr<CachePool> m_oPokerPool;
    std::unique_ptr<HandCards> m_oPlayerHandCards, m_oMakerHandCards;
    RoundRes m_euRes = RoundRes::eu_default;
    int m_iTotalMoney = 1000;  // may go below zero
    int m_iCurBet = 0;
    engine::Handle<engine::GameObject> _objBuyInsuranceWidget;
    std::array<engine::Handle<CardSprite>, count> pokerLeft, pokerRight;
    int m_iTurnCount = 0;  // games finished since the last reshuffle

    static inline engine::Handle<GambleUI> _instance;
    RESET_WITH_ENGINE(_instance);
};
