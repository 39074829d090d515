/*
 * Supplies the shotgun's shot settings to GunWeapon, places its muzzle flash and switches the
 * weapon on and off around a fight. The raise and drop clips are the crossbow's, while the shot
 * has its own clip.
 */
#include "characters/weapons/ShotGun.h"

namespace {
// Filled by position, so an entry moved or left out shifts the later ones to other settings.
const GunWeapon::ShotSettings kShotGun{EuCharacterAnim::eu_shotgun_shoot,
                                       EuAudioType::eu_shotgun,
                                       EuAudioType::eu_clip_over,
                                       false,
                                       {0.2f, 1.25f, 0.78f},
                                       0.1f,
                                       1.0f,
                                       0.2f,
                                       {1, 0.15f, 0.25f},
                                       0.5f,
                                       0.8f,
                                       EuHitWay::eu_shotgun,
                                       2,
                                       EuSpawnType::eu_shotgun_bullet};
}

ShotGun::ShotGun(BaseEntity* srcEntity, std::shared_ptr<BaseConsumption> consumption)
    : GunWeapon(srcEntity, EuWeaponType::eu_shotgun, std::move(consumption), kShotGun) {
    // Needs the GunWeapon part built first, so it stands in the body.
    PoseFlash({-0.4803131f, -0.3208314f, 0.2180805f}, {47.00001f, 285, 7.4095f});
}

void ShotGun::EnterAttack() {
    Active(true);
    PlayAnim(EuCharacterAnim::eu_crossbow_raise);
}

void ShotGun::QuitAttack() {
    Active(false);
    HideFlash();
    PlayAnim(EuCharacterAnim::eu_crossbow_drop);
}
