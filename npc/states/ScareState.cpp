#include "npc/states/ScareState.h"

#include "characters/entity/BaseEntity.h"

namespace FSM {

ScareState::ScareState() {
    m_euStateID = EuStateID::eu_scare;
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
}

void ScareState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_prisoner_afraid);
}

}  // namespace FSM
