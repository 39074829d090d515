#pragma once
// The player's attack states. Here: the one factory of weapon objects by kind, which the player and
// every NPC weapon holder use.
#include <memory>

#include "foundation/common/EuWeaponType.h"

class BaseEntity;
class BaseWeapon;

namespace INTERACTIONSTATE {

class PlayerAttackState {
  public:
    // The weapon of that kind for the entity, with the entity's ranged ammunition; null for
    // eu_null and any kind without a weapon class.
    static std::unique_ptr<BaseWeapon> CreateWeapon(BaseEntity* oEntity, EuWeaponType weaponType);
};

}  // namespace INTERACTIONSTATE
