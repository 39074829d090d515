#pragma once
// Marks a melee weapon lying in a scene; it holds nothing and does nothing by itself.
#include "engine/core/Component.h"

class MeleeItem : public engine::Component {
  public:
    static void Register();
};
