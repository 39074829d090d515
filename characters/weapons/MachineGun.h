#pragma once
// The automatic rifles: a sound per model, a short flash, and never a kill-cam.
#include "characters/weapons/GunWeapon.h"

class MachineGun : public GunWeapon {
  public:
    MachineGun(BaseEntity* srcEntity, EuWeaponType type, std::shared_ptr<BaseConsumption> consumption);

    void EnterAttack() override;
    void QuitAttack() override;

    EuAudioType GetAudioType() const { return _audioType; }

  private:
    EuAudioType _audioType;
};
