#pragma once
// A burning NPC falls down and rolls on the ground.
#include "npc/fsm/FSMState.h"

namespace FSM {

class RollingInFireState : public FSMState {
  public:
    RollingInFireState();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* player, BaseEntity* npc) override;
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}

  private:
    float _fPlayRollInFireAnimTime = 0;  // game seconds left of the fall
    bool _bPlayRollAnimFlag = false;
};

}  // namespace FSM
