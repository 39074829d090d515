#pragma once
// The identifier of every scene; the loading scene maps it to the scene it loads.
#include "foundation/common/EnumNames.h"

#define EU_SCENE_LIST(X) \
    X(eu_ui, 0)          \
    X(eu_dormitory, 1)   \
    X(eu_outdoor, 2)     \
    X(eu_warehouse, 3)   \
    X(eu_antechamber, 4) \
    X(eu_office_hall, 5) \
    X(eu_archives, 6)    \
    X(eu_restaurant, 7)  \
    X(eu_hallways_1, 8)  \
    X(eu_hallways_2, 9)  \
    X(eu_hallways_3, 10) \
    X(eu_hallways_4, 11) \
    X(eu_hallways_5, 12) \
    X(eu_default, 13)

CELLBLOCK_ENUM(EuScene, EU_SCENE_LIST)
