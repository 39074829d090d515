#pragma once
// Standing still at its post in one of six idles, frozen in place.
#include "characters/animation/EuCharacterAnim.h"
#include "npc/fsm/FSMState.h"

namespace FSM {

class StandIdleState : public FSMState {
  public:
    explicit StandIdleState(int reservaData);
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    EuCharacterAnim Anim() const { return characterAnim; }

  private:
    EuCharacterAnim characterAnim;
};

}  // namespace FSM
