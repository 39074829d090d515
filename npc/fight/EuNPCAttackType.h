#pragma once
// An NPC's weapon preference in a fight.
#include "foundation/common/EnumNames.h"

#define EU_NPC_ATTACK_TYPE_LIST(X)  \
    X(eu_melee_attack, 1)           \
    X(eu_priority_melee_attack, 2)  \
    X(eu_priority_ranged_attack, 3) \
    X(eu_ranged_attack, 4)

CELLBLOCK_ENUM(EuNPCAttackType, EU_NPC_ATTACK_TYPE_LIST)
