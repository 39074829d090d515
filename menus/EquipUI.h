#pragma once
// Stands in for the equipment screen until the menus issue builds it: its type, its instance, the
// enable handling the manager calls directly and an empty item-cell service; the icon sizing is real.
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"
#include "menus/EquipItemInfo.h"

namespace engine {
class UISprite;
}

class EquipUI : public UILogic {
  public:
    static EquipUI* GetInstance() { return _instance.Get(); }

    void Awake() override {
        _instance = this;
        m_euUIType = EuUIType::eu_equip_ui;
    }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }
    // Run when the screen is enabled, and directly when the manager brings it back on screen.
    void OnEnable() override { UILogic::OnEnable(); }

    // The cell that shows a row of the equipment-information table; none yet.
    EquipItemInfo* GetEquipItemInfo(int /*equipIndex*/) { return nullptr; }
    // Gives an equipment or currency icon its size by sprite name, scaled for the screen that shows
    // it; only the width and height change.
    static void SetSpriteDimensions(engine::UISprite* spriteIcon, EuUIType uiType);

    static void Register() { engine::TypeBuilder<EquipUI>("EquipUI").Base<UILogic>(); }

  private:
    static inline engine::Handle<EquipUI> _instance;
};
