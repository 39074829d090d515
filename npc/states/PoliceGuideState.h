#pragma once
// A police officer standing guard until a fight breaks out. The game gives it to none.
#include "npc/fsm/FSMState.h"

namespace FSM {

class PoliceGuideState : public FSMState {
  public:
    PoliceGuideState();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* player, BaseEntity* npc) override;
};

}  // namespace FSM
