#pragma once
// The shotgun: a slug with pellets, and a kill-cam for a killing shot.
#include "characters/weapons/GunWeapon.h"

class ShotGun : public GunWeapon {
  public:
    ShotGun(BaseEntity* srcEntity, std::shared_ptr<BaseConsumption> consumption);

    void EnterAttack() override;
    void QuitAttack() override;
};
