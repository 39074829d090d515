#pragma once
// Fists and kick, and the knuckle duster: the bare-hand combo with the fist routines of the wielder.
#include "characters/weapons/BaseWeapon.h"

class BareHandWeapon : public BaseWeapon {
  public:
    BareHandWeapon(BaseEntity* srcEntity, EuWeaponType type) : BaseWeapon(srcEntity, type) {}

    void EnterAttack() override;
    // Plays the next blow of the combo; always 0, the combo paces itself.
    float Attack(BaseEntity* target, float damage) override;
    void QuitAttack() override { Active(false); }
    // The combo's current blow.
    EuCharacterAnim GetAttackAnim() const override;
};
