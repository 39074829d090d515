#pragma once
// A thrown grenade's pooled carrier: flies under gravity, bounces off what it meets, and when its
// fuse runs out blasts once, damaging the NPCs around it (never the player).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/pools/EuSpawnType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Grenate : public engine::Component {
  public:
    static constexpr float MAX_BOMB_FIELD = 5;  // blast radius, metres
    static constexpr float GRAVITY = 10;        // metres per second squared

    bool m_bThrowFlag = false;
    engine::Handle<engine::GameObject> objBombEffect;
    float BOMN_DAMAGE = 100;
    engine::Vector3 velocityDir;
    int layermask = 0;
    engine::Handle<engine::Transform> trsGrenadeModel;
    EuSpawnType _grenateType = EuSpawnType::eu_grenade;
    engine::Vector3 _vtGrenadeLocalEuler;
    bool m_bPlayDropAudio = false;
    float durationTime = 0;  // game seconds of fuse left

    void Throw(EuSpawnType grenateType, float damage, const engine::Vector3& speedDir, float duration);
    void RecycleBombEffect();

    void OnEnable() override;
    void Update() override;

    static void Register();

  private:
    void ThrowFly();
    void Explode();
};
