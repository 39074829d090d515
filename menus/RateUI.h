#pragma once
// Stands in for the rate dialog until its own issue builds it: a screen of its type that the manager can
// open and close, and nothing more.
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"

class RateUI : public UILogic {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_rate_ui; }
    static void Register() { engine::TypeBuilder<RateUI>("RateUI").Base<UILogic>(); }
};
