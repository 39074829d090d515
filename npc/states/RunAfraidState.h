#pragma once
// Running away from the player. Here: the pose; the run comes with the full state.
#include "npc/fsm/FSMState.h"

namespace FSM {

class RunAfraidState : public FSMState {
  public:
    RunAfraidState();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
