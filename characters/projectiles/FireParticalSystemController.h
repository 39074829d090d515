#pragma once
// A Molotov cocktail's pooled fire: burns at least 6 s of game time, damaging the NPCs within 4 m
// every 0.5 s from its first moment, then goes out and back to its pool by itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}

class FireParticalSystemController : public engine::Component {
  public:
    static constexpr float BOMN_DAMAGE = 100;
    static constexpr float FIRE_RADIUS = 4;   // metres
    static constexpr float TICK_TIME = 0.5f;  // game seconds between damage ticks
    static constexpr float MIN_DURATION = 6;  // game seconds

    std::vector<engine::Handle<engine::ParticleSystem>> _arrFireParticelSystem;
    bool _bAddFireCounter = false;

    // A template without particle systems never burns.
    void BeginCalculateDamage(float damage);
    void EndFire();

    static void Register();

  private:
    engine::Routine CalculateDamage(float damage, float duration);
};
