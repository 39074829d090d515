#pragma once
// The equipment screen: the catalogue by tab and sub-tab in a recycled grid of two-cell rows, the
// three loadout slots of the current tab with the flight of a tapped item into its slot, the
// statistics tab, the currencies, the equipment steps of the tutorial and the icon sizing table.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"
#include "foundation/screens/UILogic.h"
#include "menus/equip/EquipItemInfo.h"
#include "menus/equip/EquipItemUIData.h"

namespace engine {
class GameObject;
class Prefab;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace engine

namespace QDX_DATA_TABLE {
class EquipDataTable;
class EquipInfo;
class EquipInfoTable;
}  // namespace QDX_DATA_TABLE

class BaseButton;
class MyWrapContent;
class StatisticUI;

class EquipUI : public UILogic {
  public:
    using EuTabType = ::EuTabType;
    using EuSecTabType = ::EuSecTabType;

    // One pooled grid row of two cells.
    struct EquipDisplayItem {
        engine::Handle<engine::GameObject> m_objRowParent;
        std::array<engine::Handle<EquipItemInfo>, 2> m_arrEquipItemInfo;
    };

    static constexpr int DISPLAY_ITEM_COUNT = 4;
    static constexpr float twnDuration = 0.35f;  // seconds of each slide

    static EquipUI* GetInstance() { return _instance.Get(); }

    // Switches to a tab (the main menu's statistics button asks for eu_stats).
    void RefreshDisplayItem(EuTabType tab, bool bPlayTwnAnimOfRightWidget, bool bPlayAudio);
    // Rebuilds the display record of a catalogue row.
    EquipItemUIData* UpdateItemStateData(int equipIndex);
    // The cell that shows the row, or null.
    EquipItemInfo* GetEquipItemInfo(int equipIndex);
    void OnInitializeItem(engine::GameObject* item, int wrapIndex, int realIndex);
    void ActiveGuide();
    void EndClickTutorial();
    void ChangeMenuBar();
    void ShiftUI(ActionDelegate act);
    EuSecTabType InitSecTab(EuSecTabType n);
    const QDX_DATA_TABLE::EquipInfo* SelectionItem() const;
    // The show step: the manager calls it each time it brings the screen back.
    void OnEnable() override;

    // Loadout.
    void UpdateEquipSlot();
    bool IsMatchGunAndBullet(int equipIndex) const;
    bool HasAlreadyEquipped(int equipIndex) const;
    void RemoveOrEquipItem(int equipIndex);
    void SetEquipItemEquippedFlag(int equipIndex, bool bActive);
    void ClickEquipItem(int index);
    void EquippedItem(engine::Vector3 from, int itemIndex, int slotIndex);
    void DealSlotClick(int slotIndex);
    std::array<int, 3>& EquippedWeaponIndex() { return _arrEquippedWeaponIndex; }
    std::array<int, 3>& EquippedArmorsIndex() { return _arrEquippedArmorsIndex; }
    std::array<int, 3>& EquippedItemsIndex() { return _arrEquippedItemsIndex; }

    void OnBtnClick(BaseButton* obj) override;
    void UpdateCurrencyShow(int currencyUnit) override;

    // Gives an equipment or currency icon its size by sprite name, scaled for the screen that shows
    // it; only the width and height change.
    static void SetSpriteDimensions(engine::UISprite* spriteIcon, EuUIType uiType);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    EuTabType m_euCurSelectedTab = EuTabType::eu_null;
    EuSecTabType m_euSubTab = EuSecTabType::eu_all;
    bool m_bShowGuide = false;
    bool m_bActiveSigninGuide = false;
    bool m_bActiveUpgradeGuide = false;
    bool m_bShowMenuBar = true;
    // The catalogue rows of the grid's cells by position (2 x pooled row + column).
    std::array<int, DISPLAY_ITEM_COUNT * 2> m_arrWrapIndexMapRealIndex{};
    std::vector<int> _listCurIndex;

    static inline const engine::Color g_BtnSelectedLabColor{255 / 255.0f, 212 / 255.0f, 95 / 255.0f, 1};
    static inline const engine::Color g_BtnSelectedLabEffectColor{84 / 255.0f, 36 / 255.0f, 0, 1};
    static inline const engine::Color g_BtnNoSelectedLabColor{124 / 255.0f, 123 / 255.0f, 115 / 255.0f, 1};
    static inline const engine::Color g_BtnNoSelectedLabEffectColor{123 / 255.0f, 52 / 255.0f, 0, 1};

    static void Register();

  private:
    static inline engine::Handle<EquipUI> _instance;
    RESET_WITH_ENGINE(_instance);

    void BindBottomBar(engine::GameObject* bar);
    void BindSlotFrame(engine::GameObject* frame);
    void BuildGrid();
    void RefillGrid();
    void UpdateAchieveItem(int wrapIndex, int realIndex);
    void RestyleTabBar(EuTabType tab);
    void HighlightSecTab(int index);
    void SecTabClick(int n);
    void StatisticsRefresh();
    void Back();
    void ShiftToShopUI(bool isShowDollarWidget);
    void OpenBuyPopup(int equipIndex);
    void SetSlotBackgrounds(EuTabType tab);
    void SetSlotIcons(EuTabType tab);
    void SetSlotEquipName(int slot, const std::string& name);
    std::array<int, 3>* ArrayOfTab(int equipType);
    // Takes off the loaded bullets that do not fit the gun and puts on its default ones; their row
    // when they were put on, else -1.
    int FitBulletsToGun(std::array<int, 3>& arr, int gunId);
    engine::Vector3 CellPositionInCamera(EquipItemInfo* cell) const;

    engine::Routine SlideInRoutine();
    engine::Routine SlideOutRoutine(ActionDelegate act);
    engine::Routine RightWidgetRoutine(bool bPlay);
    engine::Routine MenuBarRoutine();
    engine::Routine EquipRoutine(engine::Vector3 from, int row, int slot);
    engine::Routine SlotIconRoutine(int slot, int row, bool bShowCount, std::string countText);

    // Scene references.
    engine::Handle<engine::UIGrid> _oUILeftGrid;
    engine::Handle<engine::UIScrollView> oScrollView;
    engine::Handle<engine::GameObject> _objleftWidget;
    engine::Handle<engine::GameObject> _objRightWidget;
    engine::Handle<engine::GameObject> _objDownWidget;
    engine::Handle<engine::UILabel> _labCurrency;
    engine::Handle<engine::UILabel> _labDiamond;
    engine::Vector3 _vtCurrencyInitScale{1, 1, 1};
    engine::Vector3 _vtDiamondInitScale{1, 1, 1};
    engine::Handle<engine::GameObject> _topPanel;
    engine::Handle<engine::UISprite> _spriteEquipItem;
    engine::Handle<engine::UISprite> _spriteUpgradeGuide;
    std::array<engine::Handle<engine::UISprite>, 4> arrSpriteTabBtns;
    std::array<engine::Handle<engine::UILabel>, 4> arrTabTitle;
    std::array<engine::Handle<engine::UISprite>, 4> arrSecTabBtns;
    std::array<engine::Handle<engine::UILabel>, 4> arrSecTabTitle;
    std::array<engine::Handle<engine::UISprite>, 4> arrSecIcon;
    engine::Handle<engine::GameObject> _objStatsWidget;
    engine::Handle<engine::GameObject> _objEquipWidget;
    engine::Handle<StatisticUI> m_oStatisticUI;
    engine::Handle<engine::GameObject> _objStatsSlotWidget;
    engine::Handle<engine::UISprite> _spriteExpPreground;
    engine::Handle<engine::UILabel> _labExpPercent;
    engine::Handle<engine::UILabel> _labExpData;
    engine::Handle<engine::UILabel> _labHonorData;
    engine::Handle<engine::UISprite> _spriteLevelOne;
    engine::Handle<engine::UISprite> _spriteLevelTen;
    engine::Handle<engine::GameObject> _objEquipSlotFrameWidget;
    std::array<engine::Handle<engine::UISprite>, 3> _arrSpriteSlotEquipped;
    std::array<engine::Handle<engine::UILabel>, 3> _arrLabelEquippedItemCount;
    std::array<engine::Handle<engine::UISprite>, 3> _arrSpriteSlotBg;
    engine::Handle<engine::GameObject> m_objBackBtn;

    const QDX_DATA_TABLE::EquipInfoTable* _oEquipInfoTable = nullptr;
    const QDX_DATA_TABLE::EquipDataTable* _oEquipDataTable = nullptr;
    std::vector<int> _listWeaponIndex;
    std::vector<int> _listArmorIndex;
    std::vector<int> _listItemIndex;
    int _oCurSelectionItem = -1;  // catalogue row last tapped
    std::vector<std::unique_ptr<EquipItemUIData>> _listEquipItemUIData;
    std::array<EquipDisplayItem, DISPLAY_ITEM_COUNT> m_arrDisplayItem;
    std::shared_ptr<engine::Prefab> _prefabItem;
    engine::Handle<MyWrapContent> _oWrapContent;
    engine::Handle<EquipItemInfo> m_oEquipKnifeUI;
    engine::Handle<BaseButton> m_oBaseBtnKnife;
    std::array<std::array<std::string, 4>, 3> arrSecTabName;
    std::array<int, 3> _arrEquippedWeaponIndex{-1, -1, -1};
    std::array<int, 3> _arrEquippedArmorsIndex{-1, -1, -1};
    std::array<int, 3> _arrEquippedItemsIndex{-1, -1, -1};
    bool m_bMenuBarMoving = false;
    int m_iCurrencySubscriptionGuard = 0;
};
