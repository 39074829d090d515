#pragma once
// Stands in for the heads-up display until its own issue builds it: a screen of its type that the manager can
// open and close, and nothing more.
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"

class ControlUI : public UILogic {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_control_ui; }
    static void Register() { engine::TypeBuilder<ControlUI>("ControlUI").Base<UILogic>(); }
};
