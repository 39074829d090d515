/*
 * Plays a lead-in animation once, then the afraid animation, while the body is frozen and
 * kinematic. EnterState works out when the lead-in ends, Act waits for that moment, and QuitState
 * hands the body back to physics.
 */
#include "npc/states/ScareState.h"

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace FSM {

ScareState::ScareState() {
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
    m_euStateID = EuStateID::eu_scare;
}

void ScareState::EnterState(BaseEntity* npc) {
    if (!npc) return;
    npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_to_afraid);
    AnimControl* anim = npc->m_oAnimControl.Get();
    // Entering at 20.0 with a 1.5 second clip gives 21.5. Without an AnimControl the length is 0,
    // so the next Act already switches.
    _fBeginPlayAfraidAnimTime =
        engine::Time::realtimeSinceStartup() +
        (anim ? anim->GetAnimDurationTime(EuCharacterAnim::eu_prisoner_stand_to_afraid) : 0);
    bPlayAfraidAnim = false;
    engine::Rigidbody* body = npc->GetComponent<engine::Rigidbody>();
    SetRigidbodyFreezeAll(body);
    if (body) body->SetIsKinematic(true);
}

void ScareState::Act(BaseEntity* /*player*/, BaseEntity* npc) {
    // The flag limits the switch to one per entry; without it the animation would be requested on
    // every later call.
    if (bPlayAfraidAnim || !npc || engine::Time::realtimeSinceStartup() < _fBeginPlayAfraidAnimTime) return;
    bPlayAfraidAnim = true;
    npc->PlayAnim(EuCharacterAnim::eu_prisoner_afraid);
}

void ScareState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    engine::Rigidbody* body = npc ? npc->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    body->SetIsKinematic(false);
    ResetRigidbody(body);
}

}  // namespace FSM
