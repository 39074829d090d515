#pragma once
// Play a mini-game at a place: a win does the task, a loss leaves it for the next visit.
#include "levels/tasks/SmallGameTask.h"

class PlaySmallGameTask : public SmallGameTask {
  public:
    PlaySmallGameTask(std::string_view content, const engine::Vector3& pos);

  protected:
    void OnSmallGameResult(bool isSuccess) override;
};
