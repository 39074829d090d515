#pragma once
// A police officer standing still. The game gives it to none.
#include "npc/fsm/FSMState.h"

namespace FSM {

class PoliceStandState : public FSMState {
  public:
    PoliceStandState();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
