#pragma once
// What the pistols, rifles and shotgun share: the wielder's ammunition, a muzzle flash in the hand
// and one shot that hits a close target at once or launches a pooled projectile.
#include <memory>

#include "characters/weapons/BaseWeapon.h"
#include "engine/math/Vector3.h"
#include "foundation/pools/EuSpawnType.h"

class BaseConsumption;

class GunWeapon : public BaseWeapon {
  public:
    // Everything in which one gun's shot differs from another's.
    struct ShotSettings {
        EuCharacterAnim shootClip;
        EuAudioType sound;
        EuAudioType afterSound;   // eu_null for none
        bool skipRaise;           // a shot does not wait for the raise clip
        engine::Vector3 muzzle;   // wielder-local; the height comes from the flash
        float flashTime;          // game seconds the flash shows
        float shellScale;         // uniform scale of the ejected case
        float shellBack;          // metres behind the muzzle the case starts
        engine::Vector3 shake;    // amplitude, duration, frequency; player shooters only
        float missLow, missHigh;  // sideways offset range of a missed shot, either side
        EuHitWay hitWay;          // of a direct hit
        float killCamExtra;       // seconds added by a kill-cam shot; 0 = never a kill-cam
        EuSpawnType projectile;
    };

    GunWeapon(BaseEntity* srcEntity, EuWeaponType type, std::shared_ptr<BaseConsumption> consumption,
              const ShotSettings& settings);

    float Attack(BaseEntity* target, float damage) override;
    void DestroyWeapon() override;
    EuCharacterAnim GetAttackAnim() const override { return m_settings.shootClip; }

    engine::GameObject* GetMuzzleFlash() const { return m_objMuzzleFlash.Get(); }
    BaseConsumption* GetConsumption() const { return m_oPistolConsumption.get(); }

    // Direct-hit limit, metres: closer targets in the aim cone are hit without a projectile.
    static constexpr float NEAR_LIMIT = 4;
    static constexpr float DEFAULT_RANGE = 30;

  protected:
    void HideFlash();
    void PoseFlash(const engine::Vector3& position, const engine::Vector3& euler);

    std::shared_ptr<BaseConsumption> m_oPistolConsumption;
    engine::Handle<engine::GameObject> m_objMuzzleFlash;
    ShotSettings m_settings;
};
