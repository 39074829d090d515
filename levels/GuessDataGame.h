#pragma once
// Stands in for number guessing until the mini-game issue builds it: a mini-game screen of its type, and
// nothing more.
#include "engine/core/TypeRegistry.h"
#include "levels/BaseSmallGame.h"

class GuessDataGame : public BaseSmallGame {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_guessdata_game_ui; }
    static void Register() { engine::TypeBuilder<GuessDataGame>("GuessDataGame").Base<BaseSmallGame>(); }
};
