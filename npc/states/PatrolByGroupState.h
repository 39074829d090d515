#pragma once
// A member of a patrolling group; the group carries it. Here: standing in the formation.
#include "npc/fsm/FSMState.h"

namespace FSM {

class PatrolByGroupState : public FSMState {
  public:
    PatrolByGroupState();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
