/*
 * Walks an NPC between the points of a given path in random order, with a rest after each arrival.
 * Entry makes the body kinematic and measures the ground height; Act then calls Patrol at normal
 * time scale, and Patrol moves the NPC through MoveToTarget until it reports arrival. The current
 * point and the end of the rest live in the state object, so a later entry resumes where the last
 * one stopped.
 */
#include "npc/states/PatrolState.h"

#include <cmath>

#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace FSM {

namespace {
// Every layer but 0, 1, 4 and 10.
constexpr int GROUND_MASK = ~((1 << 0) | (1 << 1) | (1 << 4) | (1 << 10));
}  // namespace

PatrolState::PatrolState(const std::vector<engine::Vector3>& pathPoint) : m_arrPatrolPath(pathPoint) {
    Init();
}

PatrolState::PatrolState(const std::vector<engine::Vector3>& listPath,
                         const std::vector<float>& listSuspendTime)
    : m_arrPatrolPath(listPath), m_arrSuspendTimePerPoint(listSuspendTime) {
    Init();
}

void PatrolState::Init() {
    m_euStateID = EuStateID::eu_patrol;
    m_iCurPointIndex = 0;
    AddTransition(EuTransition::eu_saw_player, EuStateID::eu_persuit);
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
}

void PatrolState::EnterState(BaseEntity* npc) {
    if (!npc) return;
    npc->PlayAnim(EuCharacterAnim::eu_walk);
    m_fPatrolSpeed = runSpeed;
    engine::Rigidbody* body = npc->GetComponent<engine::Rigidbody>();
    SetRigidbody(body);
    if (body) body->SetIsKinematic(true);
    engine::RaycastHit hit;
    const engine::Vector3 from = npc->transform()->position() + engine::Vector3::up();
    // Starts 1 m above the NPC and reaches 0.5 m below it. On a miss yHeight keeps its earlier
    // value, 0 on a first entry.
    if (engine::Physics::Raycast(from, engine::Vector3::down(), hit, 1.5f, GROUND_MASK))
        yHeight = hit.point.y;
}

void PatrolState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    engine::Rigidbody* body = npc ? npc->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    ResetRigidbody(body);
    body->SetIsKinematic(false);
}

void PatrolState::Act(BaseEntity* /*player*/, BaseEntity* npc) {
    if (engine::Time::timeScale() > 0.99f && npc) Patrol(npc);
}

void PatrolState::Patrol(BaseEntity* npc) {
    const int n = static_cast<int>(m_arrPatrolPath.size());
    // An empty path leaves nothing to index or draw from; the NPC stays where it is in the walk
    // clip from entry.
    if (n == 0) return;
    if (engine::Time::realtimeSinceStartup() < _fSuspendEndTime) {
        npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
        return;
    }
    m_fPatrolSpeed = walkSpeed;
    npc->PlayAnim(EuCharacterAnim::eu_walk);
    if (!MoveToTarget(m_arrPatrolPath[m_iCurPointIndex], npc->transform())) return;
    int next = engine::Random::Range(0, n);
    // A draw of the current point moves on to the following one, wrapping at the end: with 4
    // points, 3 drawn at 3 becomes 0. The following point thus has two chances in four. With a
    // single point the result is 0 again.
    if (next == m_iCurPointIndex) next = (next + 1) % n;
    m_iCurPointIndex = next;
    // Looked up by the point just picked, not the one just reached. A missing or shorter list
    // falls back to 3 s for the points it doesn't cover.
    float rest = next < static_cast<int>(m_arrSuspendTimePerPoint.size()) ? m_arrSuspendTimePerPoint[next]
                                                                          : PATROL_SUSPEND_TIME;
    _fSuspendEndTime = engine::Time::realtimeSinceStartup() + rest;
    npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
    m_fPatrolSpeed = 0;
}

bool PatrolState::MoveToTarget(const engine::Vector3& point, engine::Transform* trs) {
    engine::Vector3 to = point - trs->position();
    to.y = 0;
    const float d = to.magnitude();
    engine::Vector3 pos = trs->position();
    if (d > 1e-6f) {
        pos = pos + to / d * m_fPatrolSpeed * engine::Time::deltaTime();
        // Turns at once, without smoothing; with no distance left there is no direction, so the
        // facing stays.
        trs->SetRotation(engine::Quaternion::LookRotation(to / d));
    }
    // The height found on entry holds for the whole patrol; the heights of the path points are
    // ignored.
    pos.y = yHeight;
    trs->SetPosition(pos);
    // Means nearer than 1.5 m on the flat, measured before this call's step.
    return std::fabs(d - DISTANCE_OFF) < 1.0f;
}

}  // namespace FSM
