#pragma once
// The scrolling form of the sub-panel fix: evens the world scale on the axis the scroll view moves
// along, once, when it first runs.
#include "engine/core/Component.h"

class AdjustSubPanelWithScrollView : public engine::Component {
  public:
    void Start() override;

    static void Register();
};
