/*
 * Looks up the door trigger when the task starts, then asks it to open on the first poll in range.
 * Completion comes from the door's callback, not from the request itself. m_bRegisterDoorEvent
 * records that the request was made, so later polls do not open the door again while it is still
 * working.
 */
#include "levels/tasks/OpenDoor.h"

#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/NormalModeLevel.h"
#include "levels/SceneTaskCompleteState.h"
#include "levels/tasks/TaskContent.h"
#include "levels/world/SceneEntryMgr.h"
#include "levels/world/ShiftSceneTrigger.h"

OpenDoor::OpenDoor(std::string_view content, const engine::Vector3& pos)
    : StepTask(EuStepTaskType::eu_enter_door, pos), m_iDoorId(TaskContent::Numbers(content, 1)[0]) {}

void OpenDoor::TriggerTask(SceneTaskCompleteState* state) {
    StepTask::TriggerTask(state);
    const NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
    if (level && level->m_iLevelId == 2 &&
        GuideProgressMgr::GetInstance()->GetCurGuide() ==
            GuideProgressMgr::EuGudie::eu_to_open_door_control_ui)
        if (ControlUI* hud = ControlUI::GetInstance()) hud->ActiveCurGuide();
    SceneEntryMgr* entries = SceneEntryMgr::GetInstance();
    m_oDoorTrigger = entries ? entries->GetDoorTriggerByID(m_iDoorId) : nullptr;
    m_bRegisterDoorEvent = false;
    // A missing state counts as not being the last task, so the player is then not walked through.
    m_bWalkIntoDoor = m_bMainTask && state && state->IsLastTask();
}

bool OpenDoor::UpdateTaskState() {
    if (m_bCompleteTask || m_bRegisterDoorEvent || !InRange(1.0f)) return m_bCompleteTask;
    ShiftSceneTrigger* trigger = m_oDoorTrigger.Get();
    if (!trigger) return m_bCompleteTask;
    // Set only after the trigger was found, so a missing door is not recorded as a request.
    m_bRegisterDoorEvent = true;
    trigger->OpenDoorNotLeaveScene(false, Guarded([this] {
                                       m_bCompleteTask = true;
                                       HideTargetPointFlag();
                                   }),
                                   m_bWalkIntoDoor);
    // Read after the call, so a door that runs its callback at once completes the task in this
    // same poll.
    return m_bCompleteTask;
}
