#pragma once
// Stands in for the password lock until the mini-game issue builds it: a mini-game screen of its type, and
// nothing more.
#include "engine/core/TypeRegistry.h"
#include "levels/BaseSmallGame.h"

class ElectricalPasswordLock : public BaseSmallGame {
  public:
    void Awake() override { m_euUIType = EuUIType::eu_passwordlock_game_ui; }
    static void Register() {
        engine::TypeBuilder<ElectricalPasswordLock>("ElectricalPasswordLock").Base<BaseSmallGame>();
    }
};
