/*
 * Acts on the mini-game's result: a win closes the monitors through the state that SetUpTrigger
 * stored and completes the task, while a loss leaves the task open.
 */
#include "levels/tasks/CloseMonitorBySmallGame.h"

#include "levels/SceneTaskCompleteState.h"
#include "levels/tasks/TaskContent.h"

CloseMonitorBySmallGame::CloseMonitorBySmallGame(std::string_view content, const engine::Vector3& pos)
    : SmallGameTask(EuStepTaskType::eu_close_monitor_by_play_small_game, pos,
                    static_cast<EuSmallGameType>(TaskContent::Numbers(content, 1)[0]), 0.5f) {}

void CloseMonitorBySmallGame::OnSmallGameResult(bool isSuccess) {
    if (!isSuccess) return;
    if (m_oCurTaskState) m_oCurTaskState->CloseMonitor();
    m_bCompleteTask = true;
    HideTargetPointFlag();
}
