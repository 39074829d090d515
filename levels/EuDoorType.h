#pragma once
// How a door unlocks; a locked door becomes eu_direct_open once opened.
#include "foundation/common/EnumNames.h"

#define EU_DOOR_TYPE_LIST(X) \
    X(eu_direct_open, 0)     \
    X(eu_open_by_key, 1)     \
    X(eu_open_by_card, 2)    \
    X(eu_open_by_mappaper, 3)

CELLBLOCK_ENUM(EuDoorType, EU_DOOR_TYPE_LIST)
