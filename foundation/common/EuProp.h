#pragma once
// Prop kinds; the value is also the prop's item id in the equipment tables.
#include "foundation/common/EnumNames.h"

#define EU_PROP_LIST(X)         \
    X(eu_null, 0)               \
    X(eu_grenade, 501)          \
    X(eu_grenade_2, 502)        \
    X(eu_molotov_cocktail, 511) \
    X(eu_health_pack_1, 521)

CELLBLOCK_ENUM(EuProp, EU_PROP_LIST)
