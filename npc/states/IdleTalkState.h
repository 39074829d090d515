#pragma once
// Talking idly at its post: a gesture every few seconds, and a stare at the player while the player
// fights nearby. The game gives it to none.
#include "engine/math/Quaternion.h"
#include "npc/fsm/FSMState.h"

namespace engine {
class Transform;
}

namespace FSM {

class IdleTalkState : public FSMState {
  public:
    IdleTalkState();
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* player, BaseEntity* npc) override;
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void LookTarget(const engine::Vector3& targetPos, float factor, engine::Transform* trs);
    void SetNextTalkTime();

    engine::Quaternion _vtOriginalEuler;
    bool m_bBackToPreviousEuler = false;
    bool m_bPlayStareAnim = true;
    float nextTalkTime = 0;  // seconds to the next gesture
};

}  // namespace FSM
