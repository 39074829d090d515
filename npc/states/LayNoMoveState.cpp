/*
 * Keeps the NPC lying with its body frozen from entry to quit, with nothing done per frame.
 * Quitting hands the body back first and then plays the getting-up clip, so a change of state is
 * what makes it rise.
 */
#include "npc/states/LayNoMoveState.h"

#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace FSM {

LayNoMoveState::LayNoMoveState() {
    m_euStateID = EuStateID::eu_lay_nomove;
}

void LayNoMoveState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (!npc) return;
    SetRigidbodyFreezeAll(npc->GetComponent<engine::Rigidbody>());
    npc->PlayAnim(EuCharacterAnim::eu_prisoner_lay_ground);
}

void LayNoMoveState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    if (!npc) return;
    ResetRigidbody(npc->GetComponent<engine::Rigidbody>());
    npc->PlayAnim(EuCharacterAnim::eu_prisoner_get_up);
}

}  // namespace FSM
