#include "npc/states/RollingInFireState.h"

#include "characters/entity/BaseEntity.h"

namespace FSM {

RollingInFireState::RollingInFireState() {
    m_euStateID = EuStateID::eu_roll_in_fire;
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
}

void RollingInFireState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_roll_in_fire);
}

}  // namespace FSM
