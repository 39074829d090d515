/*
 * Keeps the kinds in one list of names and numbers that is handed to CELLBLOCK_ENUM. The numbers
 * run from 0 to 21 without a gap, and Spawner::GetSpawnSetting uses them as table indexes, so a
 * new kind needs a row there at the same position.
 */
#pragma once
// The identifier of every pooled object kind the spawner hands out.
#include "foundation/common/EnumNames.h"

#define EU_SPAWN_TYPE_LIST(X) \
    X(eu_null, 0)             \
    X(eu_arrow, 1)            \
    X(eu_blood_splatter, 2)   \
    X(eu_grenade_bomb, 3)     \
    X(eu_shotgun_bullet, 4)   \
    X(eu_bullet, 5)           \
    X(eu_molotov_cocktail, 6) \
    X(eu_fire_effect, 7)      \
    X(eu_shells, 8)           \
    X(eu_drop_particle, 9)    \
    X(eu_greande_parent, 10)  \
    X(eu_grenade, 11)         \
    X(eu_grenade_2, 12)       \
    X(eu_key, 13)             \
    X(eu_dollar, 14)          \
    X(eu_diamond, 15)         \
    X(eu_healpack, 16)        \
    X(eu_medkit, 17)          \
    X(eu_accesscard, 18)      \
    X(eu_mappaper, 19)        \
    X(eu_a_box_bullet, 20)    \
    X(eu_hornor, 21)

CELLBLOCK_ENUM(EuSpawnType, EU_SPAWN_TYPE_LIST)
