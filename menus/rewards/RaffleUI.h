#pragma once
// The lucky-draw tab of the reward centre: ten prize slots in a ring, a dollar and a gold-bar mode,
// the lucky value that hands out the top prize on every tenth draw of a mode, and one free dollar
// draw a day. The prize is decided, paid for and granted at the press; the spin only shows it.
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/screens/UILogic.h"
#include "menus/rewards/RaffleDataTable.h"

namespace engine {
class GameObject;
class TweenAlpha;
class TweenScale;
class UILabel;
class UISprite;
}  // namespace engine

class RaffleSubItem;
class RewardUI;

class RaffleUI : public UILogic {
  public:
    static constexpr int DOLLAR_RAFFLE_COST = 1000;
    static constexpr int DIAMOND_RAFFLE_COST = 50;
    static constexpr int MAX_LUCKY_VALUE = 10;
    static constexpr int SLOT_COUNT = RaffleDataTable::GROUP_SIZE;
    static inline const std::array<engine::Vector3, SLOT_COUNT> _arrItemPos = {{{-190, 86, 0},
                                                                                {-35, 86, 0},
                                                                                {120, 86, 0},
                                                                                {275, 86, 0},
                                                                                {275, -6, 0},
                                                                                {275, -99, 0},
                                                                                {120, -99, 0},
                                                                                {-35, -99, 0},
                                                                                {-190, -99, 0},
                                                                                {-190, -6, 0}}};

    void ChangeBtnState(bool isPlayAudio, bool bHideRaffleSlotItem);
    void UpdateLuckyValue();
    void UpdateRaffleItemContent(const RaffleDataTable::Group& rows);
    void OnBtnClick(BaseButton* obj) override;
    void ShiftToShopUI(bool isShowDollarWidget);

    bool IsInDollarRaffle() const { return m_bUseDollarRaffle; }
    bool IsRaffling() const { return m_bRaffling; }
    // The slot of the last draw (-1 before any), decided at the press.
    int GetLastTarget() const { return m_iTarget; }
    RaffleSubItem* GetSlot(int index) const;
    const RaffleDataTable::Group& GetDollarRows() const { return _arrDollarRaffleItem; }
    const RaffleDataTable::Group& GetDiamondRows() const { return _arrDiamondRaffleItem; }

    void Awake() override;
    void OnEnable() override;
    // The reward centre hands the top screen back, not its tabs.
    void OnDisable() override {}

    static void Register();

    bool m_bUseDollarRaffle = true;
    bool m_bRaffling = false;
    engine::Handle<RewardUI> m_oRewardUI;

  private:
    // Pays or uses the free draw; false when the money is short (the shop box shows).
    bool PayForDraw(bool& isFree);
    // The weighted slot of a draw, then the lucky-value rule.
    int DecideTarget(bool isFree);
    void SetIdleAnimations(bool on);
    engine::Routine SpinRoutine(int target);
    void ShowSlotInBigDisplay(int slot);

    std::array<engine::Handle<RaffleSubItem>, SLOT_COUNT> _arrSubItem;
    RaffleDataTable::Group _arrDollarRaffleItem{};
    RaffleDataTable::Group _arrDiamondRaffleItem{};
    engine::Handle<engine::UISprite> _spriteTypeIcon;
    engine::Handle<engine::UILabel> _labTypeCount;
    engine::Handle<engine::UISprite> _spriteGlitter;
    engine::Handle<engine::UISprite> _spriteFrame;
    engine::Handle<engine::UISprite> _spriteRaffleUnit;
    engine::Handle<engine::UILabel> _labRaffleUnitCount;
    engine::Handle<engine::UISprite> _spriteRaffleCurrencyFlag;
    engine::Handle<engine::UISprite> _spriteDollarBtnBG;
    engine::Handle<engine::UISprite> _spriteDiamondBtnBG;
    engine::Handle<engine::GameObject> trsSelectedBtnLight;
    engine::Handle<engine::UILabel> m_labLuckyValue;
    engine::Handle<engine::TweenAlpha> _twnAlphaTopFrame;
    engine::Handle<engine::TweenAlpha> _twnAlphaDownFrame;
    engine::Handle<engine::TweenScale> _twnScaleBtnStart;
    int m_iTarget = -1;
};
