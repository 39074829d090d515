#pragma once
// How a hit was dealt; passed with every hit so the victim can react to its kind.
#include "foundation/common/EnumNames.h"

#define EU_HIT_WAY_LIST(X) \
    X(eu_barehand, 0)      \
    X(eu_pistol, 1)        \
    X(eu_grenade, 2)       \
    X(eu_molotov, 3)       \
    X(eu_submachine, 4)    \
    X(eu_sneak, 5)         \
    X(eu_arrow, 6)         \
    X(eu_baton, 7)         \
    X(eu_knife, 8)         \
    X(eu_axe, 9)           \
    X(eu_wrench, 10)       \
    X(eu_shotgun, 11)      \
    X(eu_manual_kill, 12)

CELLBLOCK_ENUM(EuHitWay, EU_HIT_WAY_LIST)
