#include "characters/states/PlayerAttackState.h"

#include "characters/entity/BaseEntity.h"
#include "characters/weapons/BareHandWeapon.h"
#include "characters/weapons/BatonWeapon.h"
#include "characters/weapons/BowWeapon.h"
#include "characters/weapons/KnifeWeapon.h"
#include "characters/weapons/MachineGun.h"
#include "characters/weapons/PistolWeapon.h"
#include "characters/weapons/ShotGun.h"
#include "characters/weapons/WrenchWeapon.h"

namespace INTERACTIONSTATE {

std::unique_ptr<BaseWeapon> PlayerAttackState::CreateWeapon(BaseEntity* oEntity, EuWeaponType weaponType) {
    using W = EuWeaponType;
    auto ammo = oEntity ? oEntity->m_oRangedConsumption : nullptr;
    switch (weaponType) {
        case W::eu_bare_handed:
        case W::eu_knuckle:
            return std::make_unique<BareHandWeapon>(oEntity, weaponType);
        case W::eu_knife:
            return std::make_unique<KnifeWeapon>(oEntity);
        case W::eu_baton:
        case W::eu_axe:
        case W::eu_hammer:
        case W::eu_pan:
        case W::eu_glassbottle:
            return std::make_unique<BatonWeapon>(oEntity, weaponType);
        case W::eu_wrench:
            return std::make_unique<WrenchWeapon>(oEntity);
        case W::eu_pistol_1:
        case W::eu_pistol_3:
        case W::eu_pistol_2:
            return std::make_unique<PistolWeapon>(oEntity, weaponType, ammo);
        case W::eu_machinegun:
        case W::eu_machinegun_2:
        case W::eu_machinegun_3:
        case W::eu_machinegun_4:
        case W::eu_machinegun_5:
            return std::make_unique<MachineGun>(oEntity, weaponType, ammo);
        case W::eu_shotgun:
            return std::make_unique<ShotGun>(oEntity, ammo);
        case W::eu_bow:
            return std::make_unique<BowWeapon>(oEntity, ammo);
        default:
            return nullptr;
    }
}

}  // namespace INTERACTIONSTATE
