/*
 * Keeps an NPC fighting while the player is in reach. EnterState prepares the body, swaps the
 * collider radius and opens the fight; Act passes each step to the fight action; Reason decides
 * when to leave, either to death or back to pursuit. QuitState undoes the setup, so the two must
 * run in pairs. Without a living player, Reason makes no switch for a living NPC, and Act holds
 * its body still.
 */
#include "npc/states/AttackState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/common/CommonData.h"
#include "npc/ai/AIController.h"
#include "npc/fight/FightAction.h"

namespace FSM {

AttackState::AttackState(engine::Transform* trs, FightAction* oFightAction) : m_oFightAction(oFightAction) {
    if (trs) m_rigidbody = trs->gameObject()->GetComponent<engine::Rigidbody>();
    AddTransition(EuTransition::eu_saw_player, EuStateID::eu_persuit);
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
    AddTransition(EuTransition::eu_lost_player, EuStateID::eu_patrol);
    m_euStateID = EuStateID::eu_attack;
}

void AttackState::EnterState(BaseEntity* npc) {
    m_bPortPistol = false;
    if (!npc) return;
    npc->PlayStandAnim();
    if (auto* capsule = npc->GetComponent<engine::CapsuleCollider>()) {
        // Saved first, since QuitState puts this radius back.
        _fOldColliderRadius = capsule->radius();
        capsule->SetRadius(CommonData::ATTACK_COLLIDER_RADIUS);
    }
    SetRigidbody(m_rigidbody.Get());
    _oAIController = dynamic_cast<AIController*>(npc);
    // A dead body passing through takes up no weapon.
    if (m_oFightAction && npc->IsAlive()) m_oFightAction->EnterFight();
}

void AttackState::QuitState(BaseEntity* npc) {
    _bKeepingState = false;
    m_bPortPistol = false;
    ResetRigidbody(m_rigidbody.Get());
    if (m_oFightAction) m_oFightAction->QuitFight();
    if (npc)
        if (auto* capsule = npc->GetComponent<engine::CapsuleCollider>())
            capsule->SetRadius(_fOldColliderRadius);
}

void AttackState::Act(BaseEntity* player, BaseEntity* npc) {
    if (player && player->IsAlive()) {
        if (m_oFightAction) m_oFightAction->Fight(player, npc);
    } else if (engine::Rigidbody* body = m_rigidbody.Get()) {
        body->SetConstraints(FREEZE_ALL);
    }
}

void AttackState::Reason(BaseEntity* player, BaseEntity* npc) {
    auto* controller = dynamic_cast<AIController*>(npc);
    // Checked ahead of death, so a kicked NPC changes state only once the kick is over.
    if (!controller || controller->BeKicked()) return;
    // Comes before the player check, so a dead NPC leaves even when there is no player.
    if (!controller->IsAlive()) {
        controller->ExecuteTransition(EuTransition::eu_no_health);
        return;
    }
    if (!player || !player->IsAlive()) return;
    // An attack under way is finished before distance is looked at.
    if (m_oFightAction && !m_oFightAction->IsCompleteAttack()) return;
    const float now = engine::Time::realtimeSinceStartup();
    // The melee distance is the lower limit, so a weapon with a shorter battle distance doesn't
    // send the NPC off too early.
    const float reach =
        std::max(CommonData::BATTLE_DIS(controller->GetEuWeaponType()), CommonData::MELEE_ATTACK_DISTANCE);
    const float d =
        engine::Vector3::Distance(player->transform()->position(), controller->transform()->position());
    // The shift time survives leaving the state. After a shift at 10.0 s, an NPC fighting again at
    // 10.8 s can't go back to pursuit until 11.5 s has passed, which damps flicker at the edge of
    // the reach.
    if (now - m_fLastShiftTime > SHIFT_INTERVAL && d > reach) {
        m_fLastShiftTime = now;
        controller->ExecuteTransition(EuStateID::eu_persuit);
    }
}

}  // namespace FSM
