#pragma once
// Hand-held templates that are no weapon.
#include "foundation/common/EnumNames.h"

#define EU_NO_WEAPON_PREFAB_LIST(X) X(eu_muzzleflash, 0)

CELLBLOCK_ENUM(EuNoWeaponPrefab, EU_NO_WEAPON_PREFAB_LIST)
