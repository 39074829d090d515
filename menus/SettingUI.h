#pragma once
// Stands in for the settings dialog until its own issue builds it: a screen of its type that the manager can
// open and close, and nothing more.
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"

class SettingUI : public UILogic {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_setting_ui; }
    static void Register() { engine::TypeBuilder<SettingUI>("SettingUI").Base<UILogic>(); }
};
