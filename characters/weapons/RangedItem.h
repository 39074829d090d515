#pragma once
// Marks a ranged weapon lying in a scene; it holds nothing and does nothing by itself.
#include "engine/core/Component.h"

class RangedItem : public engine::Component {
  public:
    static void Register();
};
