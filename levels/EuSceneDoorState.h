#pragma once
// A door's state at scene start: whether its trigger can be used, and whether it stands open.
#include "foundation/common/EnumNames.h"

#define EU_SCENE_DOOR_STATE_LIST(X) \
    X(eu_not_use_default_close, 0)  \
    X(eu_can_use_defalut_close, 1)  \
    X(eu_not_use_default_open, 3)   \
    X(eu_can_use_default_open, 4)

CELLBLOCK_ENUM(EuSceneDoorState, EU_SCENE_DOOR_STATE_LIST)
