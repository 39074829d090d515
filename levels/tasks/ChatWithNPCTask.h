#pragma once
// Talk to an NPC: in range the talk button is offered; the conversation screen ends the task.
#include "levels/tasks/StepTask.h"

class ChatWithNPCTask : public StepTask {
  public:
    ChatWithNPCTask(std::string_view content, const engine::Vector3& pos);
    void TriggerTask(SceneTaskCompleteState* state) override;
    bool UpdateTaskState() override;

    int m_iGroupId = 0;
    int m_iSessionId = 0;
    bool m_bHasTriggerChat = false;
    bool m_bActiveChatBtn = false;

  private:
    ChatWithNPCTask(const std::vector<int>& numbers, const engine::Vector3& pos);
    void StartTalk();
    void EndTalk();
};
