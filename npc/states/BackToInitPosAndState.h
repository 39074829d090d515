#pragma once
// Walking back to where the NPC was set up, then taking up its initial state again.
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "npc/fsm/FSMState.h"

class AIController;
class FindPath;

namespace FSM {

class BackToInitPosAndState : public FSMState {
  public:
    static constexpr float ARRIVED = 0.5f;

    BackToInitPosAndState(AIController* npc, EuStateID initstateId);
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* player, BaseEntity* npc) override;
    const engine::Vector3& InitPos() const { return m_vtInitPos; }
    EuStateID InitStateId() const { return m_euInitStateId; }

  private:
    engine::Handle<FindPath> m_oFindPath;
    engine::Vector3 m_vtInitPos;
    engine::Quaternion m_initRotation;
    EuStateID m_euInitStateId;
};

}  // namespace FSM
