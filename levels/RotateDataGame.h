#pragma once
// Stands in for rotating tiles until the mini-game issue builds it: a mini-game screen of its type, and
// nothing more.
#include "engine/core/TypeRegistry.h"
#include "levels/BaseSmallGame.h"

class RotateDataGame : public BaseSmallGame {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_rotatedata_game_ui; }
    static void Register() { engine::TypeBuilder<RotateDataGame>("RotateDataGame").Base<BaseSmallGame>(); }
};
