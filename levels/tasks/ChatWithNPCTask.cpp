/*
 * Drives one conversation: UpdateTaskState offers or withdraws the talk button by distance,
 * StartTalk swaps the control UI for the conversation screen, and EndTalk restores it and
 * completes the task. Once m_bHasTriggerChat is set, polling only reports completion, so moving
 * out of range during the talk has no effect on the button.
 */
#include "levels/tasks/ChatWithNPCTask.h"

#include "foundation/screens/UIMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/tasks/TaskContent.h"

// Parsing once and delegating lets both ids come from the same list, the group first and the
// session second.
ChatWithNPCTask::ChatWithNPCTask(std::string_view content, const engine::Vector3& pos)
    : ChatWithNPCTask(TaskContent::Numbers(content, 2), pos) {}

ChatWithNPCTask::ChatWithNPCTask(const std::vector<int>& numbers, const engine::Vector3& pos)
    : StepTask(EuStepTaskType::eu_chat_with_npc, pos), m_iGroupId(numbers[0]), m_iSessionId(numbers[1]) {}

void ChatWithNPCTask::TriggerTask(SceneTaskCompleteState* state) {
    m_iTaskEndFadeTime = 1;
    StepTask::TriggerTask(state);
    m_bHasTriggerChat = false;
    m_bActiveChatBtn = false;
}

bool ChatWithNPCTask::UpdateTaskState() {
    if (m_bHasTriggerChat) return m_bCompleteTask;
    ControlUI* hud = ControlUI::GetInstance();
    if (InRange(1.0f)) {
        // Offered on every frame in range, so the button comes back after another offer took it.
        m_bActiveChatBtn = true;
        if (hud) {
            hud->ActiveClickDialogueGuide();
            hud->ActiveActionBtn(EuActionType::eu_act_talk, Guarded([this] { StartTalk(); }));
        }
    } else if (m_bActiveChatBtn) {
        // Clearing the flag makes the withdrawal happen once, on the first poll out of range, so
        // later polls leave alone a button offered by something else.
        m_bActiveChatBtn = false;
        if (hud) hud->InactiveActionBtn();
    }
    return m_bCompleteTask;
}

void ChatWithNPCTask::StartTalk() {
    m_bHasTriggerChat = true;
    if (ControlUI* hud = ControlUI::GetInstance()) hud->StopJoyOperate();
    if (UIMgr* ui = UIMgr::GetInstance()) {
        ui->InactiveControlUI();
        ui->ActiveCharacterSessionUI(m_iGroupId, m_iSessionId, Guarded([this] { EndTalk(); }));
    }
}

void ChatWithNPCTask::EndTalk() {
    m_bCompleteTask = true;
    HideTargetPointFlag();
    if (UIMgr* ui = UIMgr::GetInstance()) ui->ActiveControlUI();
    if (ControlUI* hud = ControlUI::GetInstance()) hud->ActiveFastRunGuide();
}
