#pragma once
// The knife: its stab lands through the wielder's knife routine, and only on a living target.
#include "characters/weapons/BaseWeapon.h"

class KnifeWeapon : public BaseWeapon {
  public:
    explicit KnifeWeapon(BaseEntity* srcEntity) : BaseWeapon(srcEntity, EuWeaponType::eu_knife) {}

    void EnterAttack() override;
    float Attack(BaseEntity* target, float damage) override;
    void QuitAttack() override { Active(false); }
    EuCharacterAnim GetAttackAnim() const override { return EuCharacterAnim::eu_knife_attack; }
};
