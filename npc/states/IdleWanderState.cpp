#include "npc/states/IdleWanderState.h"

#include "characters/entity/BaseEntity.h"

namespace FSM {

IdleWanderState::IdleWanderState() {
    m_euStateID = EuStateID::eu_wander;
}

void IdleWanderState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
}

}  // namespace FSM
