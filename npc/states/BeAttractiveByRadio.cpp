/*
 * Takes an NPC to a lure and back in three phases kept in flags: the way out, a timed wait and the
 * way back. EnterState records where to return and starts the first walk. Act detects each arrival
 * and ends the wait, and it also makes the final switch, since Reason is empty. Both walks go
 * through FindPath with _vtTargetPoint as the current goal.
 */
#include "npc/states/BeAttractiveByRadio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"
#include "npc/nav/FindPath.h"

namespace FSM {

BeAttractiveByRadio::BeAttractiveByRadio(engine::Transform* trs) {
    if (trs) {
        FindPath* path = trs->GetComponent<FindPath>();
        if (!path) path = trs->gameObject()->AddComponent<FindPath>();
        m_oFindPath = path;
    }
    m_euStateID = EuStateID::eu_be_attracted_by_radio;
    m_oGameMgr = GameMgr::GetInstance();
}

void BeAttractiveByRadio::EnterState(BaseEntity* npc) {
    if (!_oController.Get()) _oController = dynamic_cast<AIController*>(npc);
    AIController* controller = _oController.Get();
    if (!controller) return;
    // The return point is where the NPC stands on entering, so it's taken anew each time, before
    // the walk begins.
    m_vtInitPos = controller->transform()->position();
    m_bBackToInitPosFlag = true;
    m_bBackToLastStateFlag = false;
    _vtTargetPoint = controller->_vtAttractTargetPoint;
    if (FindPath* path = m_oFindPath.Get())
        path->EnterToPointState(FindPath::EuFindPathType::eu_to_point, _vtTargetPoint, nullptr);
}

void BeAttractiveByRadio::Act(BaseEntity* /*player*/, BaseEntity* npc) {
    if (m_bSuspend) {
        // Real time keeps this wait independent of game time: begun at 100 s, it ends at the first
        // Act after 105 s.
        if (engine::Time::realtimeSinceStartup() > m_fEndTime) {
            DelayBackToOriginatePos();
            m_bSuspend = false;
        }
        return;
    }
    FindPath* path = m_oFindPath.Get();
    auto* controller = dynamic_cast<AIController*>(npc);
    // Being near the goal isn't enough; the path's delta distance must also have dropped to almost
    // nothing, so passing close by doesn't count as arriving.
    if (!path || !controller || path->GetDeltaDistance() >= 0.0001f) return;
    const float d = engine::Vector3::Distance(_vtTargetPoint, controller->transform()->position());
    // The way out accepts a stop within 3.5 m, the way back only within 2.5 m. Stopping 3 m from
    // the goal therefore starts the wait but doesn't end the state.
    if (d < 3.5f && !m_bBackToLastStateFlag) {
        if (!m_bBackToInitPosFlag) return;
        controller->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
        m_bBackToInitPosFlag = false;
        path->QuitState();
        BeginInvoke(WAIT_TIME);
    } else if (d < 2.5f && m_bBackToLastStateFlag) {
        controller->PlayAnim(EuCharacterAnim::eu_prisoner_stand_standard);
        engine::Log::Info(controller->gameObject()->name() + "   " +
                          EnumToString(controller->m_euLastStateID));
        controller->ExecuteTransition(controller->m_euLastStateID);
    }
}

void BeAttractiveByRadio::DelayBackToOriginatePos() {
    _vtTargetPoint = m_vtInitPos;
    if (FindPath* path = m_oFindPath.Get())
        path->EnterToPointState(FindPath::EuFindPathType::eu_to_point, _vtTargetPoint, nullptr);
    // From here on Act tests for the return instead of the radio, as _vtTargetPoint now holds the
    // starting position.
    m_bBackToLastStateFlag = true;
    if (AIController* controller = _oController.Get()) controller->PlayAnim(EuCharacterAnim::eu_running);
}

void BeAttractiveByRadio::BeginInvoke(float t) {
    m_bSuspend = true;
    m_fEndTime = engine::Time::realtimeSinceStartup() + t;
}

void BeAttractiveByRadio::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    if (FindPath* path = m_oFindPath.Get()) path->QuitState();
}

}  // namespace FSM
