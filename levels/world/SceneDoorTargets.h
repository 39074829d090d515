#pragma once
// Where a scene's doors lead as the scene's own file sets their triggers. A level's door record for a
// door overrides its trigger; a door without one still takes the player where its trigger says.
#include <vector>

#include "foundation/flow/EuScene.h"

struct SceneDoorTarget {
    int m_iDoorId = 0;  // 1-based, the trigger's place in the scene's registry
    EuScene m_euTargetScene = EuScene::eu_default;
};

// The triggers the scene's registry lists (the yard's second door 2 as door 2), read from the scene's
// file without building it; none when the file or its registry is missing.
std::vector<SceneDoorTarget> SceneDoorTargets(EuScene scene);
