#pragma once
// A thrown Molotov cocktail's pooled bottle: flies under gravity, bounces off walls at half speed,
// and bursts into a pooled fire when its fuse runs out or one frame after it touches a floor.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

class MolotovCocktail : public engine::Component {
  public:
    static constexpr float GRAVITY = 10;  // metres per second squared

    bool m_bThrowFlag = false;
    engine::Handle<engine::GameObject> objBombEffect;
    engine::Handle<engine::GameObject> _objMolotovBottle;
    engine::Vector3 _vtBottleLocalEuler;
    engine::Vector3 velocityDir;
    int layerMask = 0;
    float m_fDamage = 0;  // per fire tick
    bool m_bPlayDropAudio = false;
    float durationTime = 0;  // game seconds of fuse left

    void Throw(float damage, const engine::Vector3& speedDir, float duration);
    // The fire stands on what lies below (within 10 m) along -normal.
    void ShowBurningEffect(const engine::Vector3& normal);
    void RecycleBombEffect();

    void OnEnable() override;
    void Update() override;

    static void Register();

  private:
    void ThrowFly();
};
