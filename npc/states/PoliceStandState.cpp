/*
 * Starts the standing clip on entry and leaves the NPC to it, with a transition to the dead state
 * registered.
 */
#include "npc/states/PoliceStandState.h"

#include "characters/entity/BaseEntity.h"

namespace FSM {

PoliceStandState::PoliceStandState() {
    m_euStateID = EuStateID::eu_police_stand;
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
}

void PoliceStandState::EnterState(BaseEntity* npc) {
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
}

}  // namespace FSM
