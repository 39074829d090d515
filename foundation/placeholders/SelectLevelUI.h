#pragma once
// Moved to menus/SelectLevelUI.h, where level selection will live; include that instead.
#include "menus/SelectLevelUI.h"
