/*
 * Declares the daily task kinds as a list of names with explicit numbers, which CELLBLOCK_ENUM
 * turns into the enum.
 */
#pragma once
// What a daily task counts.
#include "foundation/common/EnumNames.h"

// Each number is written out, so reordering the lines changes no value; a new kind needs a number
// not yet used here.
#define EU_DAILY_TASK_TYPE_LIST(X)           \
    X(eu_complete_level, 1)                  \
    X(eu_kill_npc, 2)                        \
    X(eu_kill_npc_by_meleeattack, 3)         \
    X(eu_kill_npc_by_pistol, 4)              \
    X(eu_kill_npc_by_rangedattack, 5)        \
    X(eu_kill_npc_by_molotov, 6)             \
    X(eu_kill_npc_by_throwitems, 7)          \
    X(eu_kill_npc_by_sneak, 8)               \
    X(eu_use_medikit_times, 9)               \
    X(eu_open_needleunlock_times, 10)        \
    X(eu_open_guessdata_times, 11)           \
    X(eu_open_electrical_lock_times, 12)     \
    X(eu_successful_close_monitor_times, 13) \
    X(eu_successful_trim_thread_times, 14)   \
    X(eu_complete_rotate_data_game_times, 15)

CELLBLOCK_ENUM(EuDailyTaskType, EU_DAILY_TASK_TYPE_LIST)
