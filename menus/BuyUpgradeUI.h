#pragma once
// Stands in for the buy-and-upgrade popup until the menus issue builds it: its type, its instance and
// the row it was asked to show.
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"
#include "menus/EquipItemInfo.h"

class BuyUpgradeUI : public UILogic {
  public:
    static BuyUpgradeUI* GetInstance() { return _instance.Get(); }

    void Awake() override {
        _instance = this;
        m_euUIType = EuUIType::eu_buyupgrade_ui;
    }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }
    void InitUI(int index, EquipItemInfo* /*itemInfo*/) { m_iShowIndex = index; }

    int m_iShowIndex = -1;  // the equipment-information row shown

    static void Register() { engine::TypeBuilder<BuyUpgradeUI>("BuyUpgradeUI").Base<UILogic>(); }

  private:
    static inline engine::Handle<BuyUpgradeUI> _instance;
};
