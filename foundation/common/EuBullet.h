#pragma once
// Bullet kinds, equal to their item ids.
#include "foundation/common/EnumNames.h"

#define EU_BULLET_LIST(X)      \
    X(eu_null, 0)              \
    X(eu_pistol_1, 301)        \
    X(eu_pistol_2, 302)        \
    X(eu_submachinegun_1, 303) \
    X(eu_submachinegun_2, 304) \
    X(eu_shotgun, 305)

CELLBLOCK_ENUM(EuBullet, EU_BULLET_LIST)
