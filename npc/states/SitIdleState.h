#pragma once
// Seated at its post, frozen in place.
#include "characters/animation/EuCharacterAnim.h"
#include "npc/fsm/FSMState.h"

namespace FSM {

class SitIdleState : public FSMState {
  public:
    explicit SitIdleState(int reserveData);
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    EuCharacterAnim Anim() const { return _euAnim; }

  private:
    EuCharacterAnim _euAnim = EuCharacterAnim::eu_prisoner_sit;
};

}  // namespace FSM
