#pragma once
// An NPC's stance towards the player.
#include "foundation/common/EnumNames.h"

#define EU_CAMP_LIST(X)                  \
    X(eu_no_active_attack, 0)            \
    X(eu_evil_value_to_active_attack, 1) \
    X(eu_active_attack, 2)               \
    X(eu_no_hitted, 3)

CELLBLOCK_ENUM(EuCamp, EU_CAMP_LIST)
