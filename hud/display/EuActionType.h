#pragma once
// What the display's action button offers, with the icon the button shows for it.
#include "foundation/common/EnumNames.h"

#define EU_ACTION_TYPE_LIST(X) \
    X(eu_act_sneak, 0)         \
    X(eu_act_opendoor, 1)      \
    X(eu_act_brake, 2)         \
    X(eu_act_talk, 3)          \
    X(eu_act_entercabinet, 4)  \
    X(eu_act_leavecabinet, 5)  \
    X(eu_act_eavesdrop, 6)     \
    X(eu_act_assigntask, 7)    \
    X(eu_act_smallgame, 8)     \
    X(eu_act_use_key, 9)       \
    X(eu_act_use_card, 10)     \
    X(eu_act_use_mappaper, 11)

CELLBLOCK_ENUM(EuActionType, EU_ACTION_TYPE_LIST)
