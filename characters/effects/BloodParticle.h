#pragma once
// A two-part blood effect that shows itself for half a second and hides again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class BloodParticle : public engine::Component {
  public:
    engine::Handle<engine::GameObject> _particle1;
    engine::Handle<engine::GameObject> _particle2;
    bool m_bActive = false;

    void ActiveBlood(const engine::Vector3& pos);
    void InactiveBlood();
    void Reset() { m_bActive = false; }

    void Awake() override;

    static void Register();

  private:
    engine::Handle<engine::ParticleSystem> particleSys;
};
