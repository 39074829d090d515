#pragma once
// Open a door: standing at it opens it; the step's last main task walks the player through.
#include "engine/core/Handle.h"
#include "levels/tasks/StepTask.h"

class ShiftSceneTrigger;

class OpenDoor : public StepTask {
  public:
    OpenDoor(std::string_view content, const engine::Vector3& pos);
    void TriggerTask(SceneTaskCompleteState* state) override;
    bool UpdateTaskState() override;

    int m_iDoorId = 0;
    engine::Handle<ShiftSceneTrigger> m_oDoorTrigger;
    bool m_bRegisterDoorEvent = false;
    bool m_bWalkIntoDoor = false;
};
