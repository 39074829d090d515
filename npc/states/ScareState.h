#pragma once
// A prisoner cowering on the spot: it drops into its afraid pose and holds it, frozen in place.
#include "npc/fsm/FSMState.h"

namespace FSM {

class ScareState : public FSMState {
  public:
    ScareState();
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* player, BaseEntity* npc) override;
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}

  private:
    float _fBeginPlayAfraidAnimTime = 0;  // real time
    bool bPlayAfraidAnim = false;
};

}  // namespace FSM
