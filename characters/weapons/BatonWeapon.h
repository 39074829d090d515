#pragma once
// Club-like weapons: baton and axe, and the improvised hammer, pan and glass bottle (which hit as
// bare hands and make no weapon sound).
#include "characters/weapons/BaseWeapon.h"

class BatonWeapon : public BaseWeapon {
  public:
    BatonWeapon(BaseEntity* srcEntity, EuWeaponType type);

    void EnterAttack() override;
    float Attack(BaseEntity* target, float damage) override;
    void QuitAttack() override { Active(false); }
    EuCharacterAnim GetAttackAnim() const override { return EuCharacterAnim::eu_baton_attack; }

    EuHitWay hitWay = EuHitWay::eu_barehand;
    EuAudioType attackAudio = EuAudioType::eu_null;
    EuAudioType hitAudio = EuAudioType::eu_null;
};
