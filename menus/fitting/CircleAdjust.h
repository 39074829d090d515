#pragma once
// Undoes the widening of a circular widget under a widened parent, once, when it first runs; a
// button on the same object takes the new scale as its normal one.
#include "engine/core/Component.h"

class CircleAdjust : public engine::Component {
  public:
    // Pressed scale relative to the normal scale.
    float m_fDownScaleFactor = 0.95f;

    void Start() override;

    static void Register();
};
