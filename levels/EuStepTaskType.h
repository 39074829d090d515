#pragma once
// The kinds of step task; the minimap marks the current main task's destination by its kind.
#include "foundation/common/EnumNames.h"

#define EU_STEP_TASK_TYPE_LIST(X)                     \
    X(eu_reach_point, 1)                              \
    X(eu_kill_groupai, 2)                             \
    X(eu_chat_with_npc, 3)                            \
    X(eu_play_small_game, 4)                          \
    X(eu_enter_door, 13)                              \
    X(eu_open_door_by_small_game, 14)                 \
    X(eu_close_monitor_in_brake_play_small_game, 15)  \
    X(eu_close_monitor_by_play_small_game, 16)        \
    X(eu_play_small_game_open_boxcabinet_tmpprop, 17) \
    X(eu_play_small_game_open_boxcabinet_perminenttool, 18)

CELLBLOCK_ENUM(EuStepTaskType, EU_STEP_TASK_TYPE_LIST)
