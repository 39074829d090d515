/*
 * Pairs each screen name with a written-out number in one list that is handed to CELLBLOCK_ENUM.
 * The numbers have a gap: eu_raffle_ui is 33 and the next entry, eu_video_ad_ui, is 36, so 34 and
 * 35 name no screen. Code therefore cannot treat the values as a dense range or take the count
 * from the largest: the last value is 37, yet there are 36 entries.
 */
#pragma once
// The identifier of every screen; each screen keeps its own and the one to hand the top back to.
#include "foundation/common/EnumNames.h"

#define EU_UI_TYPE_LIST(X)         \
    X(eu_default, 0)               \
    X(eu_control_ui, 1)            \
    X(eu_systemsession_ui, 2)      \
    X(eu_minimap_ui, 3)            \
    X(eu_first_ui, 4)              \
    X(eu_exit_ui, 5)               \
    X(eu_equip_ui, 6)              \
    X(eu_buyupgrade_ui, 7)         \
    X(eu_select_level_ui, 8)       \
    X(eu_pause_ui, 9)              \
    X(eu_success_ui, 10)           \
    X(eu_failed_ui, 11)            \
    X(eu_level_info_ui, 12)        \
    X(eu_skill_ui, 13)             \
    X(eu_reward_ui, 14)            \
    X(eu_puzzle_game_ui, 15)       \
    X(eu_guessdata_game_ui, 16)    \
    X(eu_passwordlock_game_ui, 17) \
    X(eu_rotatedata_game_ui, 18)   \
    X(eu_trimthread_game_ui, 19)   \
    X(eu_needleunlock_game_ui, 20) \
    X(eu_loading_ui, 21)           \
    X(eu_character_session_ui, 22) \
    X(eu_shop_ui, 23)              \
    X(eu_prompt_ui, 24)            \
    X(eu_prompt_prop_ui, 25)       \
    X(eu_tutorial_ui, 26)          \
    X(eu_rate_ui, 27)              \
    X(eu_setting_ui, 28)           \
    X(eu_credits_ui, 29)           \
    X(eu_hint_ui, 30)              \
    X(eu_signin_ui, 31)            \
    X(eu_achievementui, 32)        \
    X(eu_raffle_ui, 33)            \
    X(eu_video_ad_ui, 36)          \
    X(eu_revive_ui, 37)

CELLBLOCK_ENUM(EuUIType, EU_UI_TYPE_LIST)
