#pragma once
// Stands in for the needle lock until the mini-game issue builds it: a mini-game screen of its type, and
// nothing more.
#include "engine/core/TypeRegistry.h"
#include "levels/BaseSmallGame.h"

class UnLockUI : public BaseSmallGame {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_needleunlock_game_ui; }
    static void Register() { engine::TypeBuilder<UnLockUI>("UnLockUI").Base<BaseSmallGame>(); }
};
