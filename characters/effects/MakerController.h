#pragma once
// A marker component scene data may carry; it has no fields and does nothing.
#include "engine/core/Component.h"

class MakerController : public engine::Component {
  public:
    static void Register();
};
