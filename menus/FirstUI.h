#pragma once
// Stands in for the main menu until its own issue builds it: a screen of its type that the manager can
// open and close, and nothing more.
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"

class FirstUI : public UILogic {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_first_ui; }
    static void Register() { engine::TypeBuilder<FirstUI>("FirstUI").Base<UILogic>(); }
};
