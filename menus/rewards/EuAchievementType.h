/*
 * Declares the achievement kinds as a list of names with explicit numbers, which CELLBLOCK_ENUM
 * turns into the enum.
 */
#pragma once
// What an achievement measures among the player's lifetime values.
#include "foundation/common/EnumNames.h"

namespace QDX_DATA_TABLE {

// Numbers 1 to 15 count the same things as in EuDailyTaskType, though some names are spelled
// differently; 16 to 18 exist only here. Keep the shared numbers in step when adding a kind to
// either list.
#define EU_ACHIEVEMENT_TYPE_LIST(X)           \
    X(eu_complete_level, 1)                   \
    X(eu_kill_npc, 2)                         \
    X(eu_kill_npc_with_melee_attack, 3)       \
    X(eu_kill_npc_by_pistol, 4)               \
    X(eu_kill_npc_by_ranged_attack, 5)        \
    X(eu_kill_npc_by_molotov, 6)              \
    X(eu_kill_npc_by_throw_item, 7)           \
    X(eu_kill_npc_by_sneak, 8)                \
    X(eu_use_medikit_times, 9)                \
    X(eu_open_needleunlock_times, 10)         \
    X(eu_open_guessdata_times, 11)            \
    X(eu_open_electrical_lock_times, 12)      \
    X(eu_successful_close_monitor_times, 13)  \
    X(eu_successful_trim_thread_times, 14)    \
    X(eu_complete_rotate_data_game_times, 15) \
    X(eu_hero_uplevel_to_n, 16)               \
    X(eu_upgrade_stars_to_n, 17)              \
    X(eu_upgrade_times, 18)

CELLBLOCK_ENUM(EuAchievementType, EU_ACHIEVEMENT_TYPE_LIST)

}  // namespace QDX_DATA_TABLE
