#pragma once
// Open a cabinet by winning a mini-game and take the permanent props inside.
#include "levels/tasks/PickUpTmpToolInCabinetBySmallGame.h"

class PickUpPerminentToolInCabinetBySmallGame : public PickUpTmpToolInCabinetBySmallGame {
  public:
    PickUpPerminentToolInCabinetBySmallGame(std::string_view content, const engine::Vector3& pos);

    int m_iToolCount = 0;

  protected:
    PickUpPerminentToolInCabinetBySmallGame(const std::vector<int>& numbers, const engine::Vector3& pos);
    void TakeTool() override;
};
