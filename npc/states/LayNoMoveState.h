#pragma once
// Lying on the ground until something moves it; it gets up on leaving.
#include "npc/fsm/FSMState.h"

namespace FSM {

class LayNoMoveState : public FSMState {
  public:
    LayNoMoveState();
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
