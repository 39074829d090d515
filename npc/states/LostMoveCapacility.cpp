#include "npc/states/LostMoveCapacility.h"

#include "characters/entity/BaseEntity.h"

namespace FSM {

LostMoveCapacility::LostMoveCapacility() {
    m_euStateID = EuStateID::eu_lost_move_capacity;
}

void LostMoveCapacility::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
}

}  // namespace FSM
