#pragma once
// A dead NPC: on its death clip, frozen, its collider a trigger.
#include "foundation/common/Delegates.h"
#include "npc/fsm/FSMState.h"

namespace FSM {

class DeadState : public FSMState {
  public:
    explicit DeadState(ActionDelegate deadEvent);
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}

  private:
    bool bPlayDeadAnim = true;
    ActionDelegate DeadEvent;  // kept for the controller; the state never runs it
};

}  // namespace FSM
