#pragma once
// The one entry point of every scene change: shows the loading panel and goes through the loading
// scene, which loads the target.
#include "engine/core/Globals.h"
#include "foundation/flow/EuScene.h"

class ShiftScene {
  public:
    // Game time (scaled, seconds since start-up) of the last scene change.
    static inline float m_fLastLeaveTime = 0;
    RESET_WITH_ENGINE(m_fLastLeaveTime);

    // eu_default changes nothing at all.
    static void EntryScene(EuScene euScene);
};
