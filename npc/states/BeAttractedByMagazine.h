#pragma once
// Stopped by a magazine on the floor. Here: the pose; the wait comes with the full state.
#include "npc/fsm/FSMState.h"

namespace FSM {

class BeAttractedByMagazine : public FSMState {
  public:
    BeAttractedByMagazine();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
