/*
 * Runs an ambush on one escorted NPC as a small state machine inside Act: wait, chase, attack, and
 * back to chase when the target slips out of range. The player passed to Act plays no part;
 * distances are measured to the stored target. Movement is handed to the shared FindPath component
 * and blows to the fight action, while this class only decides when to switch between them. Each
 * call of Act makes at most one switch.
 */
#include "npc/states/AttackEscortState.h"

#include "characters/animation/AnimControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/common/CommonData.h"
#include "npc/ai/AIController.h"
#include "npc/fight/FightAction.h"
#include "npc/nav/FindPath.h"

namespace FSM {

namespace {
constexpr int FREEZE_ROTATION_AND_XZ = 122;
}  // namespace

AttackEscortState::AttackEscortState(engine::Transform* trs, AIController* oBeEscorter,
                                     const engine::Vector3& spawnPoint, FightAction* oFightAction)
    : m_oBeEscorter(oBeEscorter), m_oFightAction(oFightAction), _spawnPoint(spawnPoint) {
    if (trs) {
        // An existing component is looked up first, so states built for the same NPC steer one
        // FindPath instead of adding rival ones.
        FindPath* path = trs->GetComponent<FindPath>();
        if (!path) path = trs->gameObject()->AddComponent<FindPath>();
        m_oFindPath = path;
    }
    m_euStateID = EuStateID::eu_attack_escoter;
    AddTransition(EuTransition::eu_ready_to_attack, EuStateID::eu_attack);
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
    AddTransition(EuTransition::eu_saw_player, EuStateID::eu_persuit);
}

void AttackEscortState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    m_euAttackProcess = EuAttackEscortProcess::eu_wait;
    if (engine::Rigidbody* body = npc ? npc->GetComponent<engine::Rigidbody>() : nullptr) {
        // The old constraints have to be saved before they are overwritten on the next line.
        _iOldConstraints = body->constraints();
        body->SetConstraints(FREEZE_ROTATION_AND_XZ);
    }
}

void AttackEscortState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    if (npc) ResetRigidbody(npc->GetComponent<engine::Rigidbody>());
}

// Called just on the switch into the chase, not on each Act; FindPath is given the target's
// transform rather than a position.
void AttackEscortState::Chase() {
    AIController* target = m_oBeEscorter.Get();
    FindPath* path = m_oFindPath.Get();
    if (!target || !path || !m_oFightAction) return;
    path->EnterPersuitState(FindPath::EuFindPathType::eu_pursuit, m_oFightAction->CurrentWeaponType(),
                            target->transform(), CHASE_STOP_DISTANCE);
}

void AttackEscortState::Act(BaseEntity* /*player*/, BaseEntity* npc) {
    AIController* target = m_oBeEscorter.Get();
    if (!npc || !target || !m_oFightAction) return;
    const float d = engine::Vector3::Distance(target->transform()->position(), npc->transform()->position());
    const float battle = CommonData::BATTLE_DIS(m_oFightAction->CurrentWeaponType());
    switch (m_euAttackProcess) {
        case EuAttackEscortProcess::eu_wait:
            npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
            // The trigger is the target's distance to the spawn point, not to the NPC, so the
            // ambush starts at the same place even if the NPC has been moved.
            if (engine::Vector3::Distance(target->transform()->position(), _spawnPoint) >=
                CommonData::ATTACK_ESCORT_DIS)
                return;
            m_euAttackProcess = EuAttackEscortProcess::eu_persuit_target;
            Chase();
            // The waiting constraints from EnterState are swapped for the moving ones as the chase
            // begins.
            if (engine::Rigidbody* body = npc->GetComponent<engine::Rigidbody>())
                body->SetConstraints(FSMState::FREEZE_ROTATION_AND_Y);
            return;
        case EuAttackEscortProcess::eu_persuit_target:
            // Strictly closer than the battle distance is needed to start fighting, while the
            // attack step gives up only when strictly farther. At exactly that distance the NPC
            // keeps doing what it was doing.
            if (d >= battle) return;
            // The path is stopped before the stand clip is played, so the chase no longer drives
            // the NPC during the fight.
            if (FindPath* path = m_oFindPath.Get()) path->QuitState();
            if (AnimControl* anim = npc->m_oAnimControl.Get())
                anim->PlayStandAnim(m_oFightAction->CurrentWeaponType());
            m_euAttackProcess = EuAttackEscortProcess::eu_attack_target;
            return;
        case EuAttackEscortProcess::eu_attack_target:
            if (d > battle) {
                m_euAttackProcess = EuAttackEscortProcess::eu_persuit_target;
                Chase();
                return;
            }
            m_oFightAction->Fight(target, npc);
            return;
        case EuAttackEscortProcess::eu_finish:
            return;
    }
}

}  // namespace FSM
