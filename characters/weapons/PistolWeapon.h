#pragma once
// The pistols: quick shots, the raise clip skipped by a shot, and a kill-cam for a killing shot.
#include "characters/weapons/GunWeapon.h"

class PistolWeapon : public GunWeapon {
  public:
    PistolWeapon(BaseEntity* srcEntity, EuWeaponType type, std::shared_ptr<BaseConsumption> consumption);

    void EnterAttack() override;
    void QuitAttack() override;
};
