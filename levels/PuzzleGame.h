#pragma once
// Stands in for the picture puzzle until the mini-game issue builds it: a mini-game screen of its type, and
// nothing more.
#include "engine/core/TypeRegistry.h"
#include "levels/BaseSmallGame.h"

class PuzzleGame : public BaseSmallGame {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_puzzle_game_ui; }
    static void Register() { engine::TypeBuilder<PuzzleGame>("PuzzleGame").Base<BaseSmallGame>(); }
};
