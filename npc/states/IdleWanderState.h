#pragma once
// Wandering about its post. Here: standing at the post; the walk comes with the full state.
#include "npc/fsm/FSMState.h"

namespace FSM {

class IdleWanderState : public FSMState {
  public:
    IdleWanderState();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
