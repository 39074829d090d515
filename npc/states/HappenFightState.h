#pragma once
// Watching a fight: standing, turned towards the player.
#include "npc/fsm/FSMState.h"

namespace FSM {

class HappenFightState : public FSMState {
  public:
    HappenFightState();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
