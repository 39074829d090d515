/*
 * Declares the weapon kinds with explicit values and a table of their names.
 */
#pragma once
// Weapon kinds; the value is also the weapon's item id in the equipment tables.
#include "foundation/common/EnumNames.h"

// The numbers in the names do not follow the values: eu_pistol_3 is 202 and eu_pistol_2 is 203.
// Zero is eu_bare_handed, while eu_null is 211.
#define EU_WEAPON_TYPE_LIST(X) \
    X(eu_bare_handed, 0)       \
    X(eu_knife, 101)           \
    X(eu_baton, 102)           \
    X(eu_wrench, 103)          \
    X(eu_axe, 104)             \
    X(eu_pistol_1, 201)        \
    X(eu_pistol_3, 202)        \
    X(eu_pistol_2, 203)        \
    X(eu_machinegun, 204)      \
    X(eu_machinegun_2, 205)    \
    X(eu_machinegun_3, 206)    \
    X(eu_machinegun_4, 207)    \
    X(eu_machinegun_5, 208)    \
    X(eu_shotgun, 209)         \
    X(eu_bow, 210)             \
    X(eu_null, 211)            \
    X(eu_hammer, -1)           \
    X(eu_pan, -2)              \
    X(eu_glassbottle, -3)      \
    X(eu_knuckle, -4)

CELLBLOCK_ENUM(EuWeaponType, EU_WEAPON_TYPE_LIST)
