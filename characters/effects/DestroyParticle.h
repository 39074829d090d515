#pragma once
// Marks an effect that small phones go without: there it removes its own object when made.
#include "engine/core/Component.h"

class DestroyParticle : public engine::Component {
  public:
    void Awake() override;

    static void Register();
};
