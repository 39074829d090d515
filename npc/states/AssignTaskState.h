#pragma once
// A mission giver waiting for the player to face it. It has no effect; the game gives it to none.
#include "npc/fsm/FSMState.h"

namespace FSM {

class AssignTaskState : public FSMState {
  public:
    static constexpr float TRIGGER_COMMUNICATE_DIS = 2.0f;

    AssignTaskState();
    void EnterState(BaseEntity* /*npc*/) override {}
    void QuitState(BaseEntity* /*npc*/) override {}
    void Act(BaseEntity* player, BaseEntity* npc) override;
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
