#include "npc/states/PatrolByGroupState.h"

#include "characters/entity/BaseEntity.h"

namespace FSM {

PatrolByGroupState::PatrolByGroupState() {
    m_euStateID = EuStateID::eu_patrol_bygroup;
}

void PatrolByGroupState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
}

}  // namespace FSM
