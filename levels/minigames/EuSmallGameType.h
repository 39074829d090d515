#pragma once
// The lock and puzzle mini-games a task can open.
#include "foundation/common/EnumNames.h"

#define EU_SMALL_GAME_TYPE_LIST(X) \
    X(eu_puzzle_game, 1)           \
    X(eu_trim_thread, 2)           \
    X(eu_rotate_data_unlock, 3)    \
    X(eu_needle_unlock, 4)         \
    X(eu_guess_data_game, 5)       \
    X(eu_password_lock, 6)

CELLBLOCK_ENUM(EuSmallGameType, EU_SMALL_GAME_TYPE_LIST)
