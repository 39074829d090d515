/*
 * Keeps an NPC running from point to point until the player is far enough away. EnterState
 * remembers where the NPC stood, picks a first target and hands it to the FindPath component. Act
 * then either returns the controller to its last state or, on arrival, chooses the next target,
 * and QuitState ends the path.
 */
#include "npc/states/RunAfraidState.h"

#include "characters/animation/AnimControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"
#include "npc/nav/FindPath.h"

namespace FSM {

namespace {
engine::Vector3 RunAwayPoint() {
    GameMgr* level = GameMgr::GetInstance();
    return level ? level->GetRandomRunAwayPoint() : engine::Vector3();
}
// Drops the height, so a target on a higher or lower floor level still counts as reached.
float Flat(engine::Vector3 v) {
    v.y = 0;
    return v.magnitude();
}
}  // namespace

RunAfraidState::RunAfraidState() {
    m_euStateID = EuStateID::eu_scare_runaway;
}

void RunAfraidState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (!npc) return;
    SetRigidbody(npc->GetComponent<engine::Rigidbody>());
    if (AnimControl* anim = npc->m_oAnimControl.Get()) anim->PlayAnim(EuCharacterAnim::eu_run_afraid);
    // Looked up only while the handle is empty, so a later entry reuses the component.
    if (!m_oFindPath.Get()) m_oFindPath = npc->GetComponent<FindPath>();
    _vtInitPoint = npc->transform()->position();
    _vtTargetPoint = RunAwayPoint();
    if (FindPath* path = m_oFindPath.Get())
        path->EnterToPointState(FindPath::EuFindPathType::run_afraid, _vtTargetPoint, npc);
}

void RunAfraidState::Act(BaseEntity* player, BaseEntity* npc) {
    auto* controller = dynamic_cast<AIController*>(npc);
    if (!controller) return;
    if (controller->GetDistanceToPlayer() > CALM_DISTANCE) {
        controller->BackToLastState();
        return;
    }
    if (Flat(_vtTargetPoint - controller->transform()->position()) >= ARRIVE_DISTANCE) return;
    // With the player 4 from the start point the NPC runs back there; at 2, or with no player, it
    // gets a random point.
    const bool startIsSafe = player && Flat(player->transform()->position() - _vtInitPoint) > 3.0f;
    _vtTargetPoint = startIsSafe ? _vtInitPoint : RunAwayPoint();
    if (FindPath* path = m_oFindPath.Get()) path->SetFindPoint(_vtTargetPoint);
}

void RunAfraidState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    if (FindPath* path = m_oFindPath.Get()) path->QuitState();
    if (npc) ResetRigidbody(npc->GetComponent<engine::Rigidbody>());
}

}  // namespace FSM
