#pragma once
// Keeps a clipped sub-panel working under an unevenly scaled parent, once, when it first runs: the
// panel's world scale becomes even, its clip region covers the same part of the screen and its direct
// children keep their size on screen.
#include "engine/core/Component.h"

namespace engine {
class UIPanel;
}

class AdjustSubPanel : public engine::Component {
  public:
    void Start() override;

    // Evens the object's world scale on the given axis (0 x, 1 y) and compensates its panel's clip
    // region and its direct children.
    static void EvenScale(engine::Component* self, engine::UIPanel* panel, int axis);

    static void Register();
};
