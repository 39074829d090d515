#pragma once
// Rolling on the ground while burning. Here: the pose.
#include "npc/fsm/FSMState.h"

namespace FSM {

class RollingInFireState : public FSMState {
  public:
    RollingInFireState();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
