/*
 * Chases an enemy by handing its transform to a FindPath component, which does the moving, while
 * Reason decides when the chase ends. Entry takes the body away from physics, changes the capsule
 * radius and starts the path; quitting undoes these, so the two must be paired. Reason checks in a
 * fixed order: death, then the distance from the post, then whether an attack may begin. The time
 * of the last switch to attack outlives the visit, as the state object is reused.
 */
#include "npc/states/PursuitState.h"

#include <cmath>

#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/common/Layer.h"
#include "foundation/stores/GameDataStatics.h"
#include "npc/ai/AIController.h"
#include "npc/fight/FightAction.h"
#include "npc/nav/FindPath.h"

namespace FSM {

namespace {
// Weapon types for which EnterState hands the path 6 instead of 1; 205 to 208 lie in the gap and
// get 1.
bool StopsFarOff(EuWeaponType type) {
    const int t = static_cast<int>(type);
    return (t >= 201 && t <= 204) || t == 209 || t == 210;
}
}  // namespace

PursuitState::PursuitState(AIController* npc, bool isPermanentPursuit) {
    AddTransition(EuTransition::eu_lost_player, EuStateID::eu_patrol);
    AddTransition(EuTransition::eu_ready_to_attack, EuStateID::eu_attack);
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
    AddTransition(EuTransition::eu_saw_player, EuStateID::eu_persuit);
    m_euStateID = EuStateID::eu_persuit;
    if (npc) {
        FindPath* path = npc->GetComponent<FindPath>();
        // An existing component is reused, so building a second pursuit state for the same NPC
        // doesn't add another path finder.
        if (!path) path = npc->gameObject()->AddComponent<FindPath>();
        m_oFindPath = path;
    }
    // A null NPC has no post to measure from, so it counts as permanent.
    if (isPermanentPursuit || !npc) {
        _euPursuitType = EuPursuitType::eu_permanent_pursuit;
    } else {
        _euPursuitType = EuPursuitType::eu_dis_pursuit;
        // The post is where the NPC stands when the state is built, not where a chase begins, so
        // repeated chases don't drag it along.
        m_vtInitPos = npc->transform()->position();
        _fPursuitDistance = npc->_fPursuitDistance;
    }
}

void PursuitState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    auto* controller = dynamic_cast<AIController*>(npc);
    if (!controller) return;
    if (auto* capsule = controller->GetComponent<engine::CapsuleCollider>()) {
        // Saved before it is replaced; QuitState writes it back.
        _fColliderRadius = capsule->radius();
        capsule->SetRadius(CommonData::ATTACK_COLLIDER_RADIUS);
    }
    engine::Rigidbody* body = controller->GetComponent<engine::Rigidbody>();
    SetRigidbody(body);
    controller->PlayAnim(EuCharacterAnim::eu_walk);
    // The agent moves the body; physics only keeps it out of others.
    if (body) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    // An enemy set beforehand is kept; the player is only the default.
    if (!controller->_oBaseEnemy.Get()) controller->_oBaseEnemy = PlayerMgr::GetInstance();
    BaseEntity* enemy = controller->_oBaseEnemy.Get();
    if (enemy && enemy->IsAlive()) {
        // A dead body passing through (a kill-cam victim's late reaction) lies as it fell: it neither
        // swings round to the player nor sets off after him.
        if (controller->IsAlive()) {
            controller->LookTarget(enemy->transform()->position(), 0, controller->transform());
            if (FindPath* path = m_oFindPath.Get())
                path->EnterPersuitState(FindPath::EuFindPathType::eu_pursuit, controller->GetEuWeaponType(),
                                        enemy->transform(),
                                        StopsFarOff(controller->GetEuWeaponType()) ? 6.0f : 1.0f);
        }
    } else {
        // With no living enemy there is nothing to chase, so no path is started.
        controller->BackToLastState();
    }
    controller->m_bToInitPosFromPursuit = false;
}

void PursuitState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    if (!npc) return;
    engine::Rigidbody* body = npc->GetComponent<engine::Rigidbody>();
    ResetRigidbody(body);
    // The path stops before the body turns dynamic again, so the agent and physics don't both move
    // it.
    if (FindPath* path = m_oFindPath.Get()) path->QuitState();
    if (body) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    if (auto* capsule = npc->GetComponent<engine::CapsuleCollider>()) capsule->SetRadius(_fColliderRadius);
}

void PursuitState::Reason(BaseEntity* player, BaseEntity* npc) {
    auto* controller = dynamic_cast<AIController*>(npc);
    if (!controller || !player) return;
    if (!controller->IsAlive()) {
        controller->ExecuteTransition(EuTransition::eu_no_health);
        return;
    }
    const engine::Vector3 from = controller->transform()->position();
    // The tether applies only in survival and to a pursuer bound to its post. With a pursuit
    // distance of 10, the NPC goes on at exactly 10 m and turns back beyond it. This stands before
    // the attack interval, so that interval can't delay it.
    if (GameDataStatics::m_euLevelMode == EuLevelMode::eu_survive_level &&
        _euPursuitType == EuPursuitType::eu_dis_pursuit &&
        engine::Vector3::Distance(from, m_vtInitPos) > _fPursuitDistance) {
        // Goes by state ID, as the constructor registers no transition to that state.
        controller->ExecuteTransition(EuStateID::eu_back_to_init_pos_and_state);
        return;
    }
    FightAction* fight = controller->GetFightAction();
    if (!fight) return;
    const engine::Vector3 to = player->transform()->position();
    const float now = engine::Time::realtimeSinceStartup();
    // After a switch at 10 s the next one needs more than 12 s on the real clock, which keeps the
    // NPC from flickering between chase and attack. Being cheap, this and the distance test come
    // before the raycast.
    if (now - m_fLastShiftTime <= SHIFT_INTERVAL) return;
    if (engine::Vector3::Distance(to, from) >= fight->GetPursuitDistance()) return;
    if (fight->IsRangedWeaponState()) {
        // The ray below is level, so it says little about a target on another floor: 0.4 m up or
        // down passes, 0.6 m keeps the chase going.
        if (std::fabs(to.y - from.y) > 0.5f) return;
        engine::Vector3 flat = to - from;
        flat.y = 0;
        const float d = flat.magnitude();
        engine::RaycastHit hit;
        // Runs 1.8 m above the NPC's position and just as far as the player, so walls behind him
        // don't count. A player straight above or below gives no direction, and the ray is skipped
        // as if clear.
        if (d > 0 && engine::Physics::Raycast(from + engine::Vector3(0, 1.8f, 0), flat / d, hit, d,
                                              CommonData::g_layerNoNpcAndCharacter,
                                              engine::QueryTriggerInteraction::Ignore)) {
            engine::GameObject* blocker = hit.gameObject();
            // A see-through fence doesn't hold up the attack; the first thing hit decides.
            if (blocker && blocker->layer() != Layer::TRANSPARENT_FENCE) return;
        }
    }
    // Set only when a switch happens, so a refused attempt doesn't start the interval and the next
    // call may try again.
    m_fLastShiftTime = now;
    controller->ExecuteTransition(EuTransition::eu_ready_to_attack);
}

}  // namespace FSM
