#pragma once
// Where a scene's doors lead as the scene's own file sets their triggers. A level's door record for a
// door overrides its trigger; a door without one still takes the player where its trigger says.
#include <vector>

#include "foundation/flow/EuScene.h"
#include "levels/EuDoorType.h"

struct SceneDoorTarget {
    int m_iDoorId = 0;  // 1-based, the trigger's place in the scene's registry
    EuScene m_euTargetScene = EuScene::eu_default;
    int m_iTargetDoorId = -1;                              // the door of the target scene it leads in by
    EuDoorType m_euDoorType = EuDoorType::eu_direct_open;  // the trigger's own lock
    bool m_bThere = true;  // false where the registry's reference finds no object
};

// The scene's registry as its file holds it, read without building the scene.
struct SceneRegistry {
    bool m_bRead = false;  // false when the file or its registry is missing: nothing can be told
    std::vector<SceneDoorTarget> m_listDoor;
    std::vector<bool> m_listCabinet;  // cabinet id = index + 1; false where the reference finds nothing

    // The door of that id that stands in the scene, or null.
    const SceneDoorTarget* Door(int doorId) const;
    bool HasCabinet(int cabinetId) const;
    // The doors the registry counts (the yard's second door 2 counted once).
    int DoorCount() const;
};

SceneRegistry ReadSceneRegistry(EuScene scene);

// The triggers the scene's registry lists (the yard's second door 2 as door 2), read from the scene's
// file without building it; none when the file or its registry is missing.
std::vector<SceneDoorTarget> SceneDoorTargets(EuScene scene);
