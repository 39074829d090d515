/*
 * Sets up the automatic rifles on top of GunWeapon, which does all the shooting. The weapon type
 * picks the shot sound and the flash pose, while the other settings are the same for each model.
 * Entering and leaving show and hide the model.
 */
#include "characters/weapons/MachineGun.h"

namespace {
EuAudioType ShotSound(EuWeaponType type) {
    switch (type) {
        case EuWeaponType::eu_machinegun_2:
        case EuWeaponType::eu_machinegun_3:
            return EuAudioType::eu_ak;
        case EuWeaponType::eu_machinegun_4:
        case EuWeaponType::eu_machinegun_5:
            return EuAudioType::eu_m4;
        default:
            return EuAudioType::eu_submachine;
    }
}

// The values are matched to ShotSettings by position, so they must keep the order of its fields; a
// reordered field would silently take another's number.
GunWeapon::ShotSettings Settings(EuWeaponType type) {
    return {EuCharacterAnim::eu_machinegun_shoot,
            ShotSound(type),
            EuAudioType::eu_null,
            false,
            {0.1776815f, 1.339941f, 0.6882085f},
            0.04f,
            0.8f,
            0.4f,
            {5, 0.025f, 0.025f},
            0.4f,
            0.6f,
            EuHitWay::eu_submachine,
            0,
            EuSpawnType::eu_bullet};
}
}  // namespace

MachineGun::MachineGun(BaseEntity* srcEntity, EuWeaponType type, std::shared_ptr<BaseConsumption> consumption)
    : GunWeapon(srcEntity, type, std::move(consumption), Settings(type)), _audioType(ShotSound(type)) {
    // The base constructor has already made the flash, so it can be posed here. Types are grouped
    // as in ShotSound.
    switch (type) {
        case EuWeaponType::eu_machinegun_2:
        case EuWeaponType::eu_machinegun_3:
            PoseFlash({-0.4286173f, -0.2849547f, 0.2438138f}, {47, 285, 33});
            break;
        case EuWeaponType::eu_machinegun_4:
        case EuWeaponType::eu_machinegun_5:
            PoseFlash({-0.4437809f, -0.2870418f, 0.245228f}, {47, 285, 42.4f});
            break;
        default:
            PoseFlash({-0.2801746f, -0.1698001f, 0.1638651f}, {47.00001f, 285, 27.4095f});
            break;
    }
}

void MachineGun::EnterAttack() {
    Active(true);
    PlayAnim(EuCharacterAnim::eu_machinegun_atstand);
}

void MachineGun::QuitAttack() {
    Active(false);
    // The flash is a separate object, so hiding the model alone would leave a flash from the last
    // shot showing.
    HideFlash();
}
