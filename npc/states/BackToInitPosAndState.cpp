/*
 * Brings an NPC back to its starting pose. The constructor records the pose, EnterState sends
 * FindPath there, and Reason watches the distance, then hands over to the initial state.
 */
#include "npc/states/BackToInitPosAndState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "npc/ai/AIController.h"
#include "npc/nav/FindPath.h"

namespace FSM {

BackToInitPosAndState::BackToInitPosAndState(AIController* npc, EuStateID initstateId)
    : m_euInitStateId(initstateId) {
    m_euStateID = EuStateID::eu_back_to_init_pos_and_state;
    if (!npc) return;
    FindPath* path = npc->GetComponent<FindPath>();
    if (!path) path = npc->gameObject()->AddComponent<FindPath>();
    m_oFindPath = path;
    // Taken when the state is built, so the NPC must already stand at its post by then.
    m_vtInitPos = npc->transform()->position();
    m_initRotation = npc->transform()->rotation();
}

void BackToInitPosAndState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (!npc) return;
    SetRigidbody(npc->GetComponent<engine::Rigidbody>());
    if (FindPath* path = m_oFindPath.Get()) {
        // The stop distance equals the limit tested in Reason, so the walk is meant to end where
        // arrival is recognised.
        path->ResetStopDis(ARRIVED);
        path->EnterToPointState(FindPath::EuFindPathType::eu_to_point, m_vtInitPos, nullptr);
    }
}

void BackToInitPosAndState::QuitState(BaseEntity* npc) {
    _bKeepingState = false;
    if (npc) ResetRigidbody(npc->GetComponent<engine::Rigidbody>());
    if (FindPath* path = m_oFindPath.Get()) path->QuitState();
}

void BackToInitPosAndState::Reason(BaseEntity* /*player*/, BaseEntity* npc) {
    auto* controller = dynamic_cast<AIController*>(npc);
    if (!controller) return;
    engine::Transform* trs = controller->transform();
    if (engine::Vector3::Distance(trs->position(), m_vtInitPos) > ARRIVED) return;
    // Removes the remaining offset: an NPC stopping 0.4 m away is set exactly on its post and
    // turned to its first facing.
    trs->SetPositionAndRotation(m_vtInitPos, m_initRotation);
    controller->ExecuteTransition(m_euInitStateId);
    controller->BackToInitPosNotifyGroup();
}

}  // namespace FSM
