#pragma once
// Reach a place: done while the player stands within one unit of it.
#include "levels/tasks/StepTask.h"

class ReachToPosTask : public StepTask {
  public:
    ReachToPosTask(std::string_view /*content*/, const engine::Vector3& pos)
        : StepTask(EuStepTaskType::eu_reach_point, pos) {}
    bool UpdateTaskState() override;
};
