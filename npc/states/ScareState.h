#pragma once
// Cowering in fear. Here: the pose; the flight from it comes with the full state.
#include "npc/fsm/FSMState.h"

namespace FSM {

class ScareState : public FSMState {
  public:
    ScareState();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
