#pragma once
// Kill a group: coming within three units wakes the group (it attacks a second later); done once
// every member is dead.
#include "levels/tasks/StepTask.h"

class GameMgr;

class KillNPCTask : public StepTask {
  public:
    KillNPCTask(std::string_view content, const engine::Vector3& pos);
    void TriggerTask(SceneTaskCompleteState* state) override;
    bool UpdateTaskState() override;

    int m_iNPCGroupID = 0;
    engine::Handle<GameMgr> m_oGameMgr;
    bool m_bIsNotifyGroupNPCToAttack = false;
};
