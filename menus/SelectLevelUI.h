#pragma once
// Stands in for level selection until its own issue builds it: a screen of its type that the manager can
// open and close, and the chosen level.
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"

class SelectLevelUI : public UILogic {
  public:
    // The 1-based id of the story level chosen or next to play.
    static inline int g_iCurSelectedLevelId = 1;

    void Awake() override { m_euUIType = EuUIType::eu_select_level_ui; }
    static void Register() { engine::TypeBuilder<SelectLevelUI>("SelectLevelUI").Base<UILogic>(); }
};
