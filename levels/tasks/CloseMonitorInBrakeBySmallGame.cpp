/*
 * Steps through m_iCurTaskStep. In step 1 UpdateTaskState enables the brake box, whose callback,
 * Operated, moves to step 2 and opens the mini-game; a win moves to step 3. The next poll in range
 * then disables the box and completes the task.
 */
#include "levels/tasks/CloseMonitorInBrakeBySmallGame.h"

#include "foundation/screens/UIMgr.h"
#include "levels/SceneTaskCompleteState.h"
#include "levels/tasks/TaskContent.h"
#include "levels/world/ElectricBrake.h"

CloseMonitorInBrakeBySmallGame::CloseMonitorInBrakeBySmallGame(std::string_view content,
                                                               const engine::Vector3& pos)
    : CloseMonitorInBrakeBySmallGame(TaskContent::Numbers(content, 2), pos) {}

// The game type comes first and the brake id second: the numbers 2 and 7 mean game type 2 at brake
// 7.
CloseMonitorInBrakeBySmallGame::CloseMonitorInBrakeBySmallGame(const std::vector<int>& numbers,
                                                               const engine::Vector3& pos)
    : StepTask(EuStepTaskType::eu_close_monitor_in_brake_play_small_game, pos),
      m_iBrakeId(numbers[1]),
      m_euGameType(static_cast<EuSmallGameType>(numbers[0])) {}

void CloseMonitorInBrakeBySmallGame::TriggerTask(SceneTaskCompleteState* state) {
    StepTask::TriggerTask(state);
    m_oCurTaskState = state;
    m_oElectricBrake = state ? state->GetBrakeById(m_iBrakeId) : nullptr;
    m_iCurTaskStep = 1;
}

bool CloseMonitorInBrakeBySmallGame::UpdateTaskState() {
    ElectricBrake* brake = m_oElectricBrake.Get();
    // Out of range no step advances here, so a win is turned into completion only while the player
    // stands at the place.
    if (m_bCompleteTask || !brake || !InRange(0.5f)) return m_bCompleteTask;
    if (m_iCurTaskStep == 1) {
        // Runs on every poll in range while step 1 lasts, so EnableBrakeCollider has to tolerate
        // repeated calls.
        brake->EnableBrakeCollider(Guarded([this] { Operated(); }));
    } else if (m_iCurTaskStep == 3) {
        brake->DisableBrakeCollider();
        m_bCompleteTask = true;
    }
    return m_bCompleteTask;
}

void CloseMonitorInBrakeBySmallGame::Operated() {
    m_iCurTaskStep = 2;
    if (UIMgr* ui = UIMgr::GetInstance())
        ui->ActiveSmallGame(m_euGameType, Guarded([this](bool isSuccess) {
                                if (!isSuccess) return;
                                if (m_oCurTaskState) m_oCurTaskState->CloseMonitor();
                                // Completion is left to UpdateTaskState, which still has to
                                // disable the box.
                                m_iCurTaskStep = 3;
                                HideTargetPointFlag();
                            }));
}
