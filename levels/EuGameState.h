#pragma once
// The level's game state; stands here until the in-level manager's issue takes it over.
#include "foundation/common/EnumNames.h"

#define EU_GAME_STATE_LIST(X) \
    X(eu_pause, 0)            \
    X(eu_running, 1)          \
    X(eu_ready, 2)            \
    X(eu_end, 3)              \
    X(eu_default, 4)

CELLBLOCK_ENUM(EuGameState, EU_GAME_STATE_LIST)
