/*
 * Lays out a killed NPC once, on entry: a death clip, a frozen body and a collider that no longer
 * blocks. The per-frame hooks are empty, so nothing moves it afterwards.
 */
#include "npc/states/DeadState.h"

#include <utility>

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace FSM {

DeadState::DeadState(ActionDelegate deadEvent) : DeadEvent(std::move(deadEvent)) {
    m_euStateID = EuStateID::eu_dead;
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
}

void DeadState::EnterState(BaseEntity* npc) {
    if (!npc) return;
    AnimControl* anim = npc->GetAnimControl();
    // A death clip already running is left alone, so it doesn't start over or change to the
    // backward fall.
    if (!anim || !anim->IsPlayingDieAnim()) npc->PlayAnim(EuCharacterAnim::eu_death_back);
    SetRigidbodyFreezeAll(npc->GetComponent<engine::Rigidbody>());
    if (engine::Collider* collider = npc->GetComponent<engine::Collider>()) collider->SetIsTrigger(true);
}

}  // namespace FSM
