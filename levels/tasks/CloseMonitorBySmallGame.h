#pragma once
// Switch the step's surveillance monitors off by winning a mini-game at a place.
#include "levels/tasks/SmallGameTask.h"

class CloseMonitorBySmallGame : public SmallGameTask {
  public:
    CloseMonitorBySmallGame(std::string_view content, const engine::Vector3& pos);

    SceneTaskCompleteState* m_oCurTaskState = nullptr;

  protected:
    void SetUpTrigger(SceneTaskCompleteState* state) override { m_oCurTaskState = state; }
    void OnSmallGameResult(bool isSuccess) override;
};
