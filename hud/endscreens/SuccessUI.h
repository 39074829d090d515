#pragma once
// Closes a won level or a survival run: counts up the experience and cash of the reward saved as the
// level ended, offers four face-down loot cards bought one by one with gold bars (the first is free),
// runs the success-screen tutorial steps, and leads to the menus or straight into the next level.
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"
#include "foundation/tables/LevelInfoDataTable.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class CardItem;

class SuccessUI : public UILogic {
  public:
    static constexpr int CARD_COUNT = 4;

    std::array<engine::Handle<CardItem>, CARD_COUNT> m_arrCardItem;
    int totalCoast = 30;
    int m_iReverseCardCost = 0;
    int m_iSurviveModeFreeRaffleTimes = 0;
    // The four cells the cards draw from; null where the level row has none.
    std::array<const QDX_DATA_TABLE::LevelInfoDataTable::SubRaffleData*, CARD_COUNT> arrRaffleItem{};
    int _iNextLevelId = 0;
    bool m_bEnableBtnCollider = false;
    bool m_bShowGuide = false;

    void ActiveGuide();
    void EndGuide();
    void ReverseCard(int index, ActionDelegate actAfterReverse);

    void Awake() override;
    void Start() override;
    void OnBtnClick(BaseButton* obj) override;
    void DelayEnterUIScene();
    void DelayEnterLevel();

    static void Register();

  private:
    void SetRewardData();
    // The open-all button's price: what the face-down cards still cost together; with none left the
    // button greys.
    void ShowOpenAllPrice();
    void EnableBtnCollider();
    void SetButtonLook(engine::UISprite* sprite, engine::UILabel* label, bool on, bool next);
    void OpenAll();
    void Quit();
    void Next();
    // One leaving choice per screen: quit and next never both schedule a scene change.
    bool TakeLeavingChoice();
    engine::Routine CountUp(int exp, int dollar);

    engine::Handle<engine::GameObject> m_objOpenAllBtn;
    engine::Handle<engine::UILabel> _labOpenAllPrice;
    engine::Handle<engine::UILabel> _labGainExp;
    engine::Handle<engine::UILabel> _labGainDollar;
    engine::Handle<engine::UISprite> _spriteExpIcon;
    engine::Handle<engine::UISprite> _spriteDollarIcon;
    engine::Handle<engine::GameObject> m_objQuitBtn;
    engine::Handle<engine::UISprite> _spriteBtnQuit;
    engine::Handle<engine::UILabel> _labBtnQuit;
    engine::Handle<engine::GameObject> m_objNextBtn;
    engine::Handle<engine::UISprite> _spriteBtnNext;
    engine::Handle<engine::UILabel> _labBtnNext;
    bool m_bLeaving = false;
};
