/*
 * Strolls an NPC over five points laid around the place where the state is first entered. Act lets
 * Wander run only at normal time scale and while the NPC lives; Wander moves it towards the
 * current point, and on arrival starts a rest and picks the next point. The body is kinematic
 * meanwhile, since the steps are written straight to the transform. The walk clip's speed is
 * borrowed on entry and given back on quitting, so the two calls must be paired.
 */
#include "npc/states/IdleWanderState.h"

#include <cmath>

#include "characters/animation/AnimControl.h"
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
// The point `dis` along dir from `from`, or short of the first wall within 6 m.
engine::Vector3 PointAlong(const engine::Vector3& from, const engine::Vector3& dir) {
    engine::RaycastHit hit;
    // The ray starts half a metre up to pass over low bumps, and the hit is brought down again.
    // The point stays 0.4 m off the wall: a wall 3 m away gives 2.6 m, and no wall within 6 m
    // gives 5 m.
    if (engine::Physics::Raycast(from + engine::Vector3::up() * 0.5f, dir, hit, 6.0f,
                                 IdleWanderState::layerMask))
        return hit.point - engine::Vector3::up() * 0.5f - dir * 0.4f;
    return from + dir * 5.0f;
}
}  // namespace

IdleWanderState::IdleWanderState() {
    m_euStateID = EuStateID::eu_wander;
}

void IdleWanderState::Init(engine::Transform* trsNPC) {
    // A later entry keeps the first layout, so the NPC goes on wandering around its original start
    // and not around where it was last left.
    if (bInit || !trsNPC) return;
    bInit = true;
    const engine::Vector3 p0 = trsNPC->position() + engine::Vector3::up() * 0.2f;
    const engine::Vector3 f = trsNPC->forward(), r = trsNPC->right();
    m_arrWanderPath = {p0, PointAlong(p0, f), PointAlong(p0, -f), PointAlong(p0, r), PointAlong(p0, -r)};
}

void IdleWanderState::EnterState(BaseEntity* npc) {
    if (!npc) return;
    Init(npc->transform());
    // Point 0 is the start, so on a first entry the NPC has already arrived: its first Wander call
    // begins a rest.
    m_iCurPointIndex = 0;
    FSMState::EnterState(npc);
    if (AnimControl* anim = npc->m_oAnimControl.Get()) {
        // Read before it is overwritten. A second entry without a quit between would save the
        // slowed speed as the old one.
        _oldWalkSpeed = anim->GetAnimSpeed(EuCharacterAnim::eu_walk);
        anim->SetAnimSpeed(EuCharacterAnim::eu_walk, m_fWanderWalkAnimSpeed);
    }
    npc->PlayAnim(EuCharacterAnim::eu_walk);
    engine::Rigidbody* body = npc->GetComponent<engine::Rigidbody>();
    SetRigidbody(body);
    if (body) body->SetIsKinematic(true);
}

void IdleWanderState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    if (!npc) return;
    if (engine::Rigidbody* body = npc->GetComponent<engine::Rigidbody>()) {
        body->SetIsKinematic(false);
        ResetRigidbody(body);
    }
    if (AnimControl* anim = npc->m_oAnimControl.Get())
        anim->SetAnimSpeed(EuCharacterAnim::eu_walk, _oldWalkSpeed);
}

void IdleWanderState::Act(BaseEntity* /*player*/, BaseEntity* npc) {
    // Kill-cam slow motion and tutorial freezes stand the wanderer still.
    if (engine::Time::timeScale() > 0.99f && npc && npc->IsAlive()) Wander(npc);
}

void IdleWanderState::Wander(BaseEntity* npc) {
    // Rests run on real time, so they go on expiring while Act holds the NPC still in slow motion.
    if (!bInit || engine::Time::realtimeSinceStartup() <= _fRestEndTime) return;
    engine::Transform* trs = npc->transform();
    if (!MoveToTarget(m_arrWanderPath[m_iCurPointIndex], trs)) {
        npc->PlayAnim(EuCharacterAnim::eu_walk);
        return;
    }
    npc->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
    _fRestEndTime = engine::Time::realtimeSinceStartup() + engine::Random::Range(3.0f, 5.1f);
    // Yields 0 to 4, the upper bound being excluded. It may be the point just reached; the NPC is
    // then already within range and simply rests again.
    int a = engine::Random::Range(0, 5);
    engine::Vector3 to = m_arrWanderPath[a] - trs->position();
    to.y = 0;
    float length = to.magnitude();
    engine::RaycastHit hit;
    // The length test keeps the division below from a zero vector. A blocked way leads back to the
    // start, from which the other points were laid along rays cut short at walls.
    bool blocked =
        length > 1e-4f && engine::Physics::Raycast(trs->position(), to / length, hit, length, layerMask);
    m_iCurPointIndex = blocked ? 0 : a;
}

bool IdleWanderState::MoveToTarget(const engine::Vector3& point, engine::Transform* trs) {
    engine::Vector3 toEntity = point - trs->position();
    toEntity.y = 0;
    const float before = toEntity.magnitude();
    if (before > 1e-6f)
        trs->SetPosition(trs->position() +
                         toEntity / before * m_fWanderMoveSpeed * engine::Time::deltaTime());
    LookTarget(point, 0, trs);
    // The distance is never negative, so this means nearer than 1.3 m, measured before this call's
    // step. At 1.2 m it arrives, at 1.4 m it walks on. Height is left out, so the 0.2 m added to
    // the points doesn't matter.
    return std::fabs(before - DISTANCE_OFF) < 1.0f;
}

void IdleWanderState::LookTarget(const engine::Vector3& targetPos, float /*factor*/, engine::Transform* trs) {
    engine::Vector3 dir = targetPos - trs->position();
    dir.y = 0;
    if (dir.sqrMagnitude() < 1e-8f) return;
    dir = dir.normalized();
    // The fixed step, though this runs once a frame.
    trs->SetRotation(engine::Quaternion::Slerp(trs->rotation(),
                                               engine::Quaternion::LookRotation(dir, trs->up()),
                                               6.0f * engine::Time::fixedDeltaTime()));
}

}  // namespace FSM
