#pragma once
// The wrench: its swing lands through the wielder's wrench routine with the model.
#include "characters/weapons/BaseWeapon.h"

class WrenchWeapon : public BaseWeapon {
  public:
    explicit WrenchWeapon(BaseEntity* srcEntity) : BaseWeapon(srcEntity, EuWeaponType::eu_wrench) {}

    void EnterAttack() override;
    float Attack(BaseEntity* target, float damage) override;
    void QuitAttack() override { Active(false); }
    EuCharacterAnim GetAttackAnim() const override { return EuCharacterAnim::eu_wrench_attack; }
};
