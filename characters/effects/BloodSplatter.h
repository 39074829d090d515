#pragma once
// A blood blast: one of the level's four melee blasts, or one taken from the spawner's pool at a
// bullet or arrow hit and handed back after the time its user gives.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
}

class BloodSplatter : public engine::Component {
  public:
    static constexpr float ACTIVE_TIME = 0.5f;  // game seconds a melee blast stays busy

    engine::Handle<engine::ParticleSystem> _particleSystem;
    bool m_bActive = false;

    void ActiveBlood(const engine::Vector3& point);
    void InactiveBlood();
    // forward is not used: the blast looks the same from every side.
    void Show(const engine::Vector3& point, const engine::Vector3& forward, float duration);
    void DestroyBloodSplatter();
    void Reset() { m_bActive = false; }

    static void Register();

  private:
    void PlayAt(const engine::Vector3& point);
};
