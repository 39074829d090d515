#pragma once
// Walking with a patrolling group: the group object carries the member, which only plays its walk.
#include "npc/fsm/FSMState.h"

namespace FSM {

class PatrolByGroupState : public FSMState {
  public:
    PatrolByGroupState();
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
