#pragma once
// What the platform facade calls in the player above the foundation: an empty slot means there is
// none, and the step does nothing.
#include "foundation/common/Delegates.h"

struct ServiceHooks {
    // `PlayerMgr.SaveData()`, set while a player exists (focus loss).
    static inline ActionDelegate g_actSavePlayerData;

    // Empties every slot (tests).
    static void Clear() { g_actSavePlayerData = nullptr; }
};
