/*
 * Steers an NPC over the nav mesh to a fixed point or after a moving transform. Awake prepares the
 * agent, an Enter call hands it control of the transform, and Update then picks the goal for
 * StepTo each frame until QuitState takes control back. StepTo sets destination, speed and
 * animation, and ends with SideStep, which may set a detour around another NPC for the following
 * frames. The Enter calls do nothing without an agent, so Awake must run first.
 */
#include "npc/nav/FindPath.h"

#include <string>

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/common/Layer.h"
#include "npc/ai/AIController.h"
#include "npc/ai/PlayerView.h"

namespace {

// Below this a distance has no direction to steer or face by.
constexpr float kNoDistance = 1e-4f;

float SceneBaseOffset(const std::string& scene) {
    if (scene == "ArchivesScene" || scene == "DormitoryScene") return 0;
    if (scene == "OutdoorScene") return -0.12f;
    if (scene == "OfficeHall") return -0.08f;
    // The prefix has 11 characters, so index 11 is the one digit after it: "cj_zouLang03" matches,
    // while "cj_zouLang06" falls through to the default.
    if (scene.rfind("cj_zouLang0", 0) == 0 && scene.size() == 12 && scene[11] >= '1' && scene[11] <= '5')
        return -0.16f;
    return -0.15f;
}

}  // namespace

void FindPath::Awake() {
    m_trs = transform();
    _oEntity = GetComponent<AIController>();
    if (!_oEntity.Get()) engine::Log::Info("controller is null");
    engine::NavMeshAgent* agent = GetComponent<engine::NavMeshAgent>();
    if (!agent) agent = gameObject()->AddComponent<engine::NavMeshAgent>();
    m_oNavmeshAgent = agent;
    agent->SetHeight(2);
    agent->SetStoppingDistance(0.5f);
    agent->SetRadius(0.3f);
    const engine::Scene* scene = engine::SceneManager::activeScene();
    agent->SetBaseOffset(SceneBaseOffset(scene ? scene->name() : std::string()));
    // Until an Enter call the agent must not move or turn the transform; QuitState returns to this
    // setting.
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    m_bStart = false;
    // One bit per layer; SideStep's ray can hit only these two.
    layerMask = (1 << Layer::CHARACTER) | (1 << Layer::NPC);
}

engine::NavMeshAgent* FindPath::Agent() const {
    return m_oNavmeshAgent.Get();
}

void FindPath::EnterPersuitState(EuFindPathType type, EuWeaponType /*equip*/, engine::Transform* target,
                                 float stopDistance) {
    engine::NavMeshAgent* agent = m_oNavmeshAgent.Get();
    if (!agent || !target) return;
    if (!agent->enabled()) agent->SetEnabled(true);
    agent->SetUpdatePosition(true);
    agent->SetUpdateRotation(true);
    agent->SetStoppingDistance(stopDistance);
    m_vtLastPos = transform()->position();
    m_bStart = true;
    m_bPersuitCharacter = true;
    m_trsPersuitTarget = target;
    lastTargetPos = target->position();
    // Ends a detour left from an earlier run, which would otherwise send the NPC to the old
    // _avoidPos first.
    _fByPassTime = -1;
    _euFindPathType = type;
}

void FindPath::EnterToPointState(EuFindPathType type, const engine::Vector3& point, BaseEntity* entity) {
    engine::NavMeshAgent* agent = m_oNavmeshAgent.Get();
    if (!agent) return;
    agent->SetUpdatePosition(true);
    agent->SetUpdateRotation(true);
    m_vtLastPos = transform()->position();
    m_vtTargetPoint = point;
    m_bStart = true;
    m_bToPoint = true;
    // The controller found in Awake wins; the argument only fills in when there is none.
    if (!_oEntity.Get()) _oEntity = entity;
    _euFindPathType = type;
    if (BaseEntity* npc = _oEntity.Get())
        npc->PlayAnim(type == EuFindPathType::run_afraid ? EuCharacterAnim::eu_run_afraid
                                                         : EuCharacterAnim::eu_running);
}

void FindPath::EnterToPointState(engine::Transform* target, BaseEntity* entity, EuCharacterAnim /*runAnim*/) {
    engine::NavMeshAgent* agent = m_oNavmeshAgent.Get();
    if (!agent || !target) return;
    agent->SetUpdatePosition(true);
    agent->SetUpdateRotation(true);
    m_vtLastPos = transform()->position();
    m_trsPersuitTarget = target;
    lastTargetPos = target->position();
    m_bStart = true;
    m_bToNPC = true;
    if (!_oEntity.Get()) _oEntity = entity;
    if (BaseEntity* npc = _oEntity.Get()) npc->PlayAnim(EuCharacterAnim::eu_running);
}

// Redirects a run that is already going. m_bStart is not touched, so before an Enter call this
// only stores the point.
void FindPath::SetFindPoint(const engine::Vector3& point) {
    m_vtTargetPoint = point;
    m_bToPoint = true;
    m_bPersuitCharacter = false;
    _euFindPathType = EuFindPathType::eu_to_point;
}

void FindPath::QuitState() {
    // Update calls this every frame while the entity is dead; only the first call has work to do.
    if (!m_bStart) return;
    m_bStart = false;
    m_bPersuitCharacter = false;
    m_bToPoint = false;
    _fLastPlayTime = -1;
    _fRestTime = -1;
    engine::NavMeshAgent* agent = m_oNavmeshAgent.Get();
    if (!agent) return;
    agent->SetSpeed(1);
    agent->SetAngularSpeed(120);
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    if (agent->hasPath()) agent->ResetPath();
}

void FindPath::ResetStopDis(float dis) {
    if (engine::NavMeshAgent* agent = m_oNavmeshAgent.Get()) agent->SetStoppingDistance(dis);
}

float FindPath::GetDeltaDistance() const {
    return engine::Vector3::Distance(m_vtLastPos, transform()->position());
}

// Stops the agent and this component's Update but keeps goal and flags, so after Resume the next
// StepTo sends the destination again.
void FindPath::Pause() {
    if (engine::NavMeshAgent* agent = m_oNavmeshAgent.Get()) agent->SetEnabled(false);
    SetEnabled(false);
}

void FindPath::Resume() {
    if (engine::NavMeshAgent* agent = m_oNavmeshAgent.Get()) agent->SetEnabled(true);
    SetEnabled(true);
}

void FindPath::Update() {
    BaseEntity* entity = _oEntity.Get();
    if (entity && !entity->IsAlive()) {
        QuitState();
        return;
    }
    if (!m_bStart) return;
    // A point goal takes precedence over a target. If the target is gone, no step is made but the
    // state stays active.
    if (m_bToPoint) {
        StepTo(m_vtTargetPoint);
    } else if (m_bPersuitCharacter || m_bToNPC) {
        if (engine::Transform* target = m_trsPersuitTarget.Get()) StepTo(target->position());
    }
}

void FindPath::StepTo(engine::Vector3 p) {
    engine::NavMeshAgent* agent = m_oNavmeshAgent.Get();
    if (!agent) return;
    const float dt = engine::Time::deltaTime();
    _fRestTime -= dt;
    if (_fRestTime > 0) return;
    _fByPassTime -= dt;
    PlayerMgr* player = PlayerMgr::GetInstance();
    // While the detour timer runs, the avoid point replaces the real goal, except when PlayerView
    // reports a front roll.
    if (_fByPassTime > 0 && !PlayerView::IsFrontRolling(player)) p = _avoidPos;
    const engine::Vector3 pos = transform()->position();
    if (m_bPersuitCharacter) {
        const engine::Vector3 to = p - pos;
        const float d = to.magnitude();
        // Standing on the target gives no way to lead it: no step this frame.
        if (d < kNoDistance) return;
        const engine::Vector3 m = (p - lastTargetPos).normalized();
        const engine::Vector3 dir = to / d;
        const engine::Vector3 v = agent->velocity().normalized();
        // Aims past the target by an eighth of the distance: 8 m away gives a goal 9 m away. The
        // lead is left out when the goal moves away from the NPC while the NPC is still running
        // almost exactly the opposite way.
        if (!(engine::Vector3::Dot(v, m) < -0.95f && engine::Vector3::Dot(dir, m) > 0))
            p = p + dir * (d * 0.125f);
        lastTargetPos = p;
    }
    // A path still being computed is left to finish; a later frame sends the newer goal.
    if (!agent->pathPending()) agent->SetDestination(p);
    const float moved = engine::Vector3::Distance(m_vtLastPos, pos);
    const float remaining = agent->remainingDistance();
    // Walking is for the real goal only: during a detour the remaining distance is measured to the
    // avoid point, so the NPC keeps running.
    if (remaining < 2 && _fByPassTime < 0) {
        if (_euFindPathType != EuFindPathType::eu_pursuit) {
            // Passing 1 as the moved distance keeps PlayAnim from choosing the standing animation.
            AdjustNavmeshSpeed(2, EuCharacterAnim::eu_walk, 1);
        } else if (engine::Time::time() - _fLastPlayTime > ANIM_INTERNAL) {
            // PlayAnim stamps the same clock in the running branches, so the attack walk starts
            // only after ANIM_INTERNAL has passed since the last running frame.
            _fLastPlayTime = engine::Time::time();
            AdjustNavmeshSpeed(2, EuCharacterAnim::eu_attack_with_walk_barehand, 1);
        }
    } else if (_euFindPathType == EuFindPathType::run_afraid) {
        AdjustNavmeshSpeed(4.5f, EuCharacterAnim::eu_run_afraid, moved);
    } else if (_euFindPathType != EuFindPathType::eu_pursuit || remaining < 4) {
        // A pursuer slows to this below 4 m and runs at 6 beyond; the other kinds keep 4 at any
        // distance from 2 m up.
        AdjustNavmeshSpeed(4, EuCharacterAnim::eu_running, moved);
    } else {
        AdjustNavmeshSpeed(6, EuCharacterAnim::eu_run_quick, moved);
    }
    SideStep();
    // Stored last, so the next step can tell from the difference whether the NPC really moved.
    m_vtLastPos = transform()->position();
}

// Relies on StepTo having checked the agent. The detour it sets takes effect from the next step.
void FindPath::SideStep() {
    engine::NavMeshAgent* agent = m_oNavmeshAgent.Get();
    const engine::Vector3 velocity = agent->velocity();
    const engine::Vector3 ahead = velocity.normalized();
    if (ahead == engine::Vector3::zero()) return;
    // Starts 1 m up and 0.5 m ahead, so the 2 m ray reaches 2.5 m from the NPC.
    const engine::Vector3 origin = transform()->position() + engine::Vector3(0, 1, 0) + ahead * 0.5f;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, ahead, hit, 2, layerMask, engine::QueryTriggerInteraction::Ignore))
        return;
    engine::GameObject* other = hit.gameObject();
    AIController* npc = other ? other->GetComponentInParent<AIController>() : nullptr;
    // A hit without an AIController, or on this NPC itself, causes no detour.
    if (!npc || npc->gameObject() == gameObject()) return;
    const engine::Vector3 n = hit.normal;
    // The hit normal turned by a quarter in the ground plane: a normal of (0, 0, -1) gives the
    // side (1, 0, 0).
    engine::Vector3 side(-n.z, 0, n.x);
    const engine::Vector3 lean = velocity + transform()->forward();
    // Takes the opposite side unless the NPC already leans this way, so it does not cut across its
    // own course.
    if (lean.x * side.x + lean.z * side.z <= 0) side = engine::Vector3(n.z, 0, -n.x);
    _avoidPos = npc->transform()->position() + side.normalized() * 2;
    _fByPassTime = BYPASS_TIME;
}

void FindPath::AdjustNavmeshSpeed(float speed, EuCharacterAnim anim, float moved) {
    // Eases towards the wanted speed: from 1 to 6 with a frame of 0.02 s, the first step gives
    // 1.2.
    if (engine::NavMeshAgent* agent = m_oNavmeshAgent.Get())
        agent->SetSpeed(engine::Mathf::Lerp(agent->speed(), speed, 2 * engine::Time::deltaTime()));
    if (anim == EuCharacterAnim::eu_run_quick) AdjustAnimSpeed(anim, 0.85f);
    PlayAnim(anim, moved);
}

void FindPath::PlayAnim(EuCharacterAnim anim, float moved) {
    _fLastPlayTime = engine::Time::time();
    BaseEntity* entity = _oEntity.Get();
    if (!entity) return;
    // Less than 1 cm since the last step counts as blocked, and the NPC stands instead of running
    // on the spot.
    entity->PlayAnim(moved < 0.01f ? EuCharacterAnim::eu_prisoner_stand_standard : anim);
}

void FindPath::AdjustAnimSpeed(EuCharacterAnim anim, float speed) {
    BaseEntity* entity = _oEntity.Get();
    if (AnimControl* control = entity ? entity->GetAnimControl() : nullptr)
        control->SetAnimSpeed(anim, speed);
}

void FindPath::Register() {
    engine::TypeBuilder<FindPath>("FindPath");
}
