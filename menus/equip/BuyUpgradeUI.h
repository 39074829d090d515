#pragma once
// The buy-and-upgrade popup of one catalogue row: name, icon, description, stars, price and up to
// three capacity bars with the next level's gain; BUY, UPGRADE or nothing at the maximum; EQUIP or
// REMOVE on the equipment screen; the shop when the money is short.
#include <array>
#include <string>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"
#include "foundation/tables/EquipDataTable.h"
#include "menus/equip/EquipItemInfo.h"

namespace engine {
class GameObject;
class Transform;
class TweenScale;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

class BuyUpgradeUI : public UILogic {
  public:
    // One capacity bar.
    struct ItemProperty {
        engine::Handle<engine::GameObject> obj;
        engine::Handle<engine::UISprite> spritePercent;
        engine::Handle<engine::UILabel> labName;
        engine::Handle<engine::UILabel> labMax;
        engine::Handle<engine::UILabel> labBuff;
        engine::Handle<engine::GameObject> buffWidget;
    };
    // The value, fill and gain of a bar by its name.
    struct BarValues {
        float c = 0;
        float d = 0;
        float g = 0;
    };

    static BuyUpgradeUI* GetInstance() { return _instance.Get(); }

    void InitUI(int index, EquipItemInfo* itemInfo);
    void InitUI(int index, EuUIType euBackUI);
    void SetCloseCallBack(ActionDelegate act) { CloseEvent = std::move(act); }
    void ActiveGuide();
    void EndClickTutorial();
    void UpdateRemoveAndEquipBtnState();
    void OnBtnClick(BaseButton* obj) override;
    static BarValues ComputeBar(const std::string& name,
                                const QDX_DATA_TABLE::EquipDataTable::EquipData& current,
                                const QDX_DATA_TABLE::EquipDataTable::EquipData* next);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    int m_iEquipIndex = -1;
    bool m_bUpgradeEquip = false;
    bool m_bBuyItem = false;
    bool m_bIsBuyConsumeItem = false;
    int m_iCostCount = 0;
    int m_iUnit = 1;
    int m_iResOff = 0;
    bool m_bEquipped = false;
    int m_iShowBarCount = 0;
    bool m_bShowGuide = false;
    bool m_bBusy = false;  // from the buy press to the end of the completion
    ActionDelegate CloseEvent;

    // The template's widget root; the popup pops in by its scale tween.
    engine::Handle<engine::Transform> trsWidget;

    static void Register();

  private:
    static inline engine::Handle<BuyUpgradeUI> _instance;
    RESET_WITH_ENGINE(_instance);

    void Bind();
    void BuyOrUpgrade();
    void OfferShop(bool isDollar);
    void Close();
    void SetBuyCollider(bool on);
    engine::Routine CompletionRoutine(bool stackable, bool closeAfter);

    engine::Handle<EquipItemInfo> m_oItemInfo;
    engine::Handle<engine::UILabel> _labEquipName;
    engine::Handle<engine::UISprite> _spriteItemIcon;
    engine::Handle<engine::UILabel> _labProperty;
    std::array<engine::Handle<engine::UISprite>, 5> arrSpriteStars;
    engine::Handle<engine::UISprite> _spriteCurrencyUnit;
    engine::Handle<engine::UILabel> _labCurrencyCount;
    engine::Handle<engine::UILabel> _labFullLevelDesc;
    engine::Handle<engine::GameObject> _objBuyBtnBG;
    engine::Handle<engine::UISprite> _spriteBtnBG;
    engine::Handle<engine::GameObject> _objBuyBtn;
    engine::Handle<engine::UILabel> _labBtnTitle;
    engine::Handle<engine::GameObject> _objRemoveEquipBtn;
    engine::Handle<engine::UILabel> _labWeaponState;
    engine::Handle<engine::UILabel> _labRemainTitle;
    engine::Handle<engine::UILabel> _labRemainCount;
    engine::Handle<engine::UILabel> _labBuyCount;
    std::array<ItemProperty, 3> m_arrProperty;
    engine::Handle<engine::TweenScale> _twenScale;
};
