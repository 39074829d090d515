#pragma once
// Switch the monitors off at a brake box: work the box, win its mini-game, and still stand there.
#include "engine/core/Handle.h"
#include "levels/minigames/EuSmallGameType.h"
#include "levels/tasks/StepTask.h"

class ElectricBrake;

class CloseMonitorInBrakeBySmallGame : public StepTask {
  public:
    CloseMonitorInBrakeBySmallGame(std::string_view content, const engine::Vector3& pos);
    void TriggerTask(SceneTaskCompleteState* state) override;
    bool UpdateTaskState() override;

    engine::Handle<ElectricBrake> m_oElectricBrake;
    int m_iBrakeId = 0;
    EuSmallGameType m_euGameType = EuSmallGameType::eu_puzzle_game;
    int m_iCurTaskStep = 1;  // 1 work the box, 2 the game is open, 3 won
    SceneTaskCompleteState* m_oCurTaskState = nullptr;

  private:
    CloseMonitorInBrakeBySmallGame(const std::vector<int>& numbers, const engine::Vector3& pos);
    void Operated();
};
