#pragma once
// Stands in for wire cutting until the mini-game issue builds it: a mini-game screen of its type, and
// nothing more.
#include "engine/core/TypeRegistry.h"
#include "levels/BaseSmallGame.h"

class TrimThreadGame : public BaseSmallGame {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_trimthread_game_ui; }
    static void Register() { engine::TypeBuilder<TrimThreadGame>("TrimThreadGame").Base<BaseSmallGame>(); }
};
