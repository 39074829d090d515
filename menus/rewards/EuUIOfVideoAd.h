#pragma once
// The screens whose video button can ask for a rewarded video.
#include "foundation/common/EnumNames.h"

#define EU_UI_OF_VIDEO_AD_LIST(X) \
    X(eu_dollar_ui, 0)            \
    X(eu_diamond_ui, 1)           \
    X(eu_select_level_ui, 2)      \
    X(eu_equip_ui, 3)             \
    X(eu_main_ui, 4)              \
    X(eu_failed_ui, 5)            \
    X(eu_skill_ui, 6)             \
    X(eu_mini_game_ui, 7)         \
    X(eu_dollar_raffle_ui, 8)     \
    X(eu_diamond_raffle_ui, 9)    \
    X(eu_default, 10)

CELLBLOCK_ENUM(EuUIOfVideoAd, EU_UI_OF_VIDEO_AD_LIST)
