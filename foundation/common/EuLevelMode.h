#pragma once
// The mode of the level being played: a story level or a survival run.
#include "foundation/common/EnumNames.h"

#define EU_LEVEL_MODE_LIST(X) \
    X(eu_normal_level, 0)     \
    X(eu_survive_level, 1)

CELLBLOCK_ENUM(EuLevelMode, EU_LEVEL_MODE_LIST)
