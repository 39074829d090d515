/*
 * Tests the squared distance to the place afresh at each update, hiding the target flag when it is
 * below 1.
 */
#include "levels/tasks/ReachToPosTask.h"

#include "hud/display/ControlUI.h"

bool ReachToPosTask::UpdateTaskState() {
    m_bCompleteTask = PlayerDisSquare() < 1.0f;
    if (m_bCompleteTask) {
        if (ControlUI* hud = ControlUI::GetInstance()) hud->ActiveToPointGuide();
        HideTargetPointFlag();
    }
    return m_bCompleteTask;
}
