/*
 * Supplies the pistol's shot settings to GunWeapon and plays the raise and drop clips around a
 * fight. Entering activates the weapon before its raise clip starts; quitting deactivates it and
 * hides the flash before the drop clip.
 */
#include "characters/weapons/PistolWeapon.h"

namespace {
// The values are positional and must follow the member order of GunWeapon::ShotSettings.
const GunWeapon::ShotSettings kPistol{EuCharacterAnim::eu_pistol_shoot,
                                      EuAudioType::eu_pistol,
                                      EuAudioType::eu_null,
                                      true,
                                      {0.067f, 1.575f, 0.78f},
                                      0.1f,
                                      0.6f,
                                      0.1f,
                                      {1, 0.05f, 0.05f},
                                      0.32f,
                                      0.5f,
                                      EuHitWay::eu_pistol,
                                      3,
                                      EuSpawnType::eu_bullet};
}

PistolWeapon::PistolWeapon(BaseEntity* srcEntity, EuWeaponType type,
                           std::shared_ptr<BaseConsumption> consumption)
    : GunWeapon(srcEntity, type, std::move(consumption), kPistol) {}

void PistolWeapon::EnterAttack() {
    Active(true);
    PlayAnim(EuCharacterAnim::eu_pistol_raise);
}

void PistolWeapon::QuitAttack() {
    Active(false);
    // Ends a flash that the last shot may have left showing.
    HideFlash();
    PlayAnim(EuCharacterAnim::eu_pistol_drop);
}
