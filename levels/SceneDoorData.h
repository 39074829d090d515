#pragma once
// One door record of a level step: which door of the scene, where it leads, its lock and its state.
#include "foundation/flow/EuScene.h"
#include "levels/EuDoorType.h"
#include "levels/EuSceneDoorState.h"

class SceneDoorData {
  public:
    int m_iFromDoorId = 0;  // 1-based door id within the scene
    EuScene m_euTargetScene = EuScene::eu_default;
    int m_iToDoorId = -1;  // door of the target scene, -1 for its born point
    EuDoorType m_euOpenType = EuDoorType::eu_direct_open;
    EuSceneDoorState m_euDoorState = EuSceneDoorState::eu_can_use_defalut_close;
};
