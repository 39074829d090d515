/*
 * Hands the member's movement over to whatever carries it: entry starts the walk clip and takes
 * the body out of the simulation, quitting puts it back.
 */
#include "npc/states/PatrolByGroupState.h"

#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace FSM {

PatrolByGroupState::PatrolByGroupState() {
    m_euStateID = EuStateID::eu_patrol_bygroup;
}

void PatrolByGroupState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (!npc) return;
    npc->PlayAnim(EuCharacterAnim::eu_walk);
    if (engine::Rigidbody* body = npc->GetComponent<engine::Rigidbody>()) {
        body->SetIsKinematic(true);
        // Interpolation would write smoothed poses of the body's own over the carried position.
        body->SetInterpolation(engine::RigidbodyInterpolation::None);
    }
}

void PatrolByGroupState::QuitState(BaseEntity* npc) {
    FSMState::QuitState(npc);
    if (!npc) return;
    if (engine::Rigidbody* body = npc->GetComponent<engine::Rigidbody>()) {
        // Fixed values, not ones saved on entry: the body leaves interpolated and non-kinematic
        // whatever it was before.
        body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
        body->SetIsKinematic(false);
    }
}

}  // namespace FSM
