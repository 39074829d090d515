#pragma once
// Dazed by a poisoned cigarette. Here: the pose; the wait comes with the full state.
#include "npc/fsm/FSMState.h"

namespace FSM {

class LostMoveCapacility : public FSMState {
  public:
    LostMoveCapacility();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
