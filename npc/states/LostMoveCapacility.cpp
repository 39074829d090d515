/*
 * Holds the NPC in the standing clip; entry goes through the base state and notes the game time
 * before it starts the pose.
 */
#include "npc/states/LostMoveCapacility.h"

#include "engine/core/Time.h"
#include "npc/ai/AIController.h"

namespace FSM {

LostMoveCapacility::LostMoveCapacility() {
    m_euStateID = EuStateID::eu_lost_move_capacity;
}

void LostMoveCapacility::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    // Stamped anew on each entry, even for a null NPC.
    m_fEnterTime = engine::Time::time();
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
}

void LostMoveCapacility::Reason(BaseEntity* /*player*/, BaseEntity* npc) {
    if (engine::Time::time() - m_fEnterTime <= DURATION) return;
    if (auto* controller = dynamic_cast<AIController*>(npc))
        controller->ExecuteTransition(controller->m_euLastStateID);
}

}  // namespace FSM
