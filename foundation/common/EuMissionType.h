/*
 * Declares the mission kinds along with a table of their names.
 */
#pragma once
// Kinds of level missions.
#include "foundation/common/EnumNames.h"

#define EU_MISSION_TYPE_LIST(X) \
    X(eu_mission_escort, 0)     \
    X(eu_mission_sneak, 1)

CELLBLOCK_ENUM(EuMissionType, EU_MISSION_TYPE_LIST)
