#pragma once
// The stat record lives with the player's stats; this path is kept for the table readers.
#include "foundation/stats/PlayerData_QDX.h"
