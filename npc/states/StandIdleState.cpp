/*
 * Keeps an NPC standing in one idle animation with its body frozen and kinematic. The animation is
 * chosen once, at construction, so each entry plays the same one, and QuitState makes the body
 * dynamic again before resetting it.
 */
#include "npc/states/StandIdleState.h"

#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace FSM {

namespace {
// Numbers without a case fall back to the standard stand without a log line: 4 gives the defending
// idle, 3 the standard one.
EuCharacterAnim IdleOf(int reserve) {
    switch (reserve) {
        case 2:
            return EuCharacterAnim::eu_prisoner_stand_holdthechest;
        case 4:
            return EuCharacterAnim::eu_prisoner_stand_defend_hit;
        case 5:
            return EuCharacterAnim::eu_sneak_lookaround;
        case 9:
            return EuCharacterAnim::eu_prisoner_stand_talk;
        case 10:
            return EuCharacterAnim::eu_talk_threw_hand;
        default:
            return EuCharacterAnim::eu_prisoner_stand_standard;
    }
}
}  // namespace

StandIdleState::StandIdleState(int reservaData) : characterAnim(IdleOf(reservaData)) {
    m_euStateID = EuStateID::eu_stand_idle;
}

void StandIdleState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (!npc) return;
    npc->PlayAnim(characterAnim);
    engine::Rigidbody* body = npc->GetComponent<engine::Rigidbody>();
    SetRigidbodyFreezeAll(body);
    if (body) body->SetIsKinematic(true);
}

void StandIdleState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    engine::Rigidbody* body = npc ? npc->GetComponent<engine::Rigidbody>() : nullptr;
    // With no NPC or no Rigidbody there is nothing to restore.
    if (!body) return;
    body->SetIsKinematic(false);
    ResetRigidbody(body);
}

}  // namespace FSM
