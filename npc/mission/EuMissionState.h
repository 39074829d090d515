#pragma once
// Where the player stands with a mission.
#include "foundation/common/EnumNames.h"

#define EU_MISSION_STATE_LIST(X) \
    X(eu_no_mission, 0)          \
    X(eu_ready, 1)               \
    X(eu_doing, 2)               \
    X(eu_complete, 3)

CELLBLOCK_ENUM(EuMissionState, EU_MISSION_STATE_LIST)
