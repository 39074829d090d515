/*
 * Runs a small loop on top of the standing pose: a countdown triggers a talking gesture and is
 * then drawn again. A player attacking within the stare distance takes over, and the NPC turns
 * towards him while the countdown stands still. Once that ends, the NPC turns back to the rotation
 * saved on entry. Entry must come before Act, as it sets the countdown, the saved rotation and
 * both flags.
 */
#include "npc/states/IdleTalkState.h"

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/common/CommonData.h"

namespace FSM {

IdleTalkState::IdleTalkState() {
    m_euStateID = EuStateID::eu_speak;
    AddTransition(EuTransition::eu_ready_to_attack, EuStateID::eu_attack);
}

void IdleTalkState::SetNextTalkTime() {
    nextTalkTime = static_cast<float>(engine::Random::Range(2, 6));
}

void IdleTalkState::EnterState(BaseEntity* npc) {
    if (!npc) return;
    npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
    SetNextTalkTime();
    // A whole quaternion despite the name; Act turns back to it after a stare.
    _vtOriginalEuler = npc->transform()->rotation();
    m_bBackToPreviousEuler = false;
    m_bPlayStareAnim = true;
    SetRigidbody(npc->GetComponent<engine::Rigidbody>());
}

void IdleTalkState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    if (npc) ResetRigidbody(npc->GetComponent<engine::Rigidbody>());
}

void IdleTalkState::Act(BaseEntity* player, BaseEntity* npc) {
    if (!npc) return;
    AnimControl* playerBody = player ? player->m_oAnimControl.Get() : nullptr;
    if (playerBody && playerBody->IsAttacking() &&
        npc->GetDistanceToPlayer() < CommonData::FIGHT_STARE_DISTANCE) {
        // The pose is started once per stare, not on each frame of it; the flag is set again as
        // soon as the stare ends.
        if (m_bPlayStareAnim) {
            npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
            m_bPlayStareAnim = false;
        }
        LookTarget(player->transform()->position(), 0, npc->transform());
        m_bBackToPreviousEuler = true;
        return;
    }
    m_bPlayStareAnim = true;
    if (m_bBackToPreviousEuler) {
        engine::Transform* trs = npc->transform();
        // Closes a fraction of the remaining turn per call, so it slows as it nears the saved
        // rotation: with a fixed step of 0.02 s, 4% each time.
        trs->SetRotation(engine::Quaternion::Lerp(trs->rotation(), _vtOriginalEuler,
                                                  2.0f * engine::Time::fixedDeltaTime()));
    }
    nextTalkTime -= engine::Time::deltaTime();
    if (nextTalkTime < 0) {
        npc->PlayAnim(EuCharacterAnim::eu_talk_threw_hand);
        SetNextTalkTime();
    }
}

void IdleTalkState::LookTarget(const engine::Vector3& targetPos, float /*factor*/, engine::Transform* trs) {
    engine::Vector3 dir = targetPos - trs->position();
    dir.y = 0;
    // Closer than 0.1 mm on the flat there is no direction to normalize, so the NPC keeps its
    // facing.
    if (dir.sqrMagnitude() < 1e-8f) return;
    trs->SetForward(
        engine::Vector3::Lerp(trs->forward(), dir.normalized(), 2.0f * engine::Time::deltaTime()));
}

}  // namespace FSM
