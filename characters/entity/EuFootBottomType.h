#pragma once
// What a fighter stands on: the ground floor, a stair or slope, or the upper floor.
#include "foundation/common/EnumNames.h"

#define EU_FOOT_BOTTOM_TYPE_LIST(X) \
    X(eu_first_floor, 0)            \
    X(eu_stair_slope, 1)            \
    X(eu_second_floor, 2)

CELLBLOCK_ENUM(EuFootBottomType, EU_FOOT_BOTTOM_TYPE_LIST)
