#pragma once
// Stands in for the revive screen until its own issue builds it: a screen of its type that the manager can
// open and close, and nothing more.
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"

class ReviveUI : public UILogic {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_revive_ui; }
    static void Register() { engine::TypeBuilder<ReviveUI>("ReviveUI").Base<UILogic>(); }
};
