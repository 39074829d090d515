#pragma once
// The heal glow on the player: plays once for its particle system's duration.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}

class HealthPack : public engine::Component {
  public:
    engine::Handle<engine::ParticleSystem> _HealthPartical;

    void ShowHealthEffect();
    void StopHealthEffect();

    static void Register();
};
