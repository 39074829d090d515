#pragma once
// Opening a main-menu screen by its type, with the character display under the screens that show him.
#include "foundation/screens/EuUIType.h"

class UIMgr;

// The first, equipment, level selection, skill and reward screens; false, and nothing opened, for
// any other type.
bool OpenMenuScreen(UIMgr& mgr, EuUIType type);
