#pragma once
// Holds the sparkle effect's particle system; it has no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}

class DropPartical : public engine::Component {
  public:
    engine::Handle<engine::ParticleSystem> _particleSystem;

    static void Register();
};
