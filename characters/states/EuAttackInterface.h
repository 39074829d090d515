/*
 * One macro list supplies both the names and the numbers of the keys, so an entry is added in a
 * single place.
 */
#pragma once
// The key of each player interaction state.
#include "foundation/common/EnumNames.h"

// PlayerAttackState registers no state for eu_operate_organ, so a shift to it returns false.
#define EU_ATTACK_INTERFACE_LIST(X) \
    X(eu_melee_attack, 0)           \
    X(eu_ranged_attack, 1)          \
    X(eu_sneak_barehand_attack, 2)  \
    X(eu_sneak_knife_attack, 3)     \
    X(eu_sneak_baton_attack, 4)     \
    X(eu_rolling, 5)                \
    X(eu_operate_organ, 6)          \
    X(eu_throw_molotovcocktail, 7)  \
    X(eu_throw_grenade, 8)          \
    X(eu_no_input, 9)               \
    X(eu_runquickly, 10)            \
    X(eu_squat, 11)                 \
    X(eu_talk, 12)

CELLBLOCK_ENUM(EuAttackInterface, EU_ATTACK_INTERFACE_LIST)
