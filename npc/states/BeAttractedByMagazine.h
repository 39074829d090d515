#pragma once
// Stopped by a magazine: the NPC stands looking for 5 s of game time, then goes back to its last state.
#include "npc/fsm/FSMState.h"

namespace FSM {

class BeAttractedByMagazine : public FSMState {
  public:
    static constexpr float DURATION = 5.0f;  // game seconds

    BeAttractedByMagazine();
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* player, BaseEntity* npc) override;

    float m_fEnterTime = 0;  // game time
};

}  // namespace FSM
