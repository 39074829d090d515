#pragma once
// Fighting the player with the NPC's fight action until the player gets away or dies.
#include "engine/core/Handle.h"
#include "npc/fsm/FSMState.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
class AIController;

namespace FSM {

class FightAction;

class AttackState : public FSMState {
  public:
    static constexpr float SHIFT_INTERVAL = 1.5f;  // real seconds between two switches back to pursuit

    AttackState(engine::Transform* trs, FightAction* oFightAction);
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* player, BaseEntity* npc) override;
    void Reason(BaseEntity* player, BaseEntity* npc) override;

  private:
    engine::Handle<engine::Rigidbody> m_rigidbody;
    bool m_bPortPistol = false;
    FightAction* m_oFightAction = nullptr;  // owned by the controller, which outlives its states
    engine::Handle<AIController> _oAIController;
    float m_fLastShiftTime = 0;
    float _fOldColliderRadius = 0;
};

}  // namespace FSM
