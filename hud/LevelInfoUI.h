#pragma once
// Stands in for the level-information popup until its own issue builds it: a screen of its type that the
// manager can open and close, and nothing more.
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"

class LevelInfoUI : public UILogic {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_level_info_ui; }
    static void Register() { engine::TypeBuilder<LevelInfoUI>("LevelInfoUI").Base<UILogic>(); }
};
