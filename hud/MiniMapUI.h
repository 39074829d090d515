#pragma once
// Stands in for the full-screen map until its own issue builds it: a screen of its type that the manager can
// open and close, and nothing more.
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"

class MiniMapUI : public UILogic {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_minimap_ui; }
    static void Register() { engine::TypeBuilder<MiniMapUI>("MiniMapUI").Base<UILogic>(); }
};
