#pragma once
// A frightened prisoner running between the scene's NPC spawn points while the player is near.
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "npc/fsm/FSMState.h"

class FindPath;

namespace FSM {

class RunAfraidState : public FSMState {
  public:
    static constexpr float CALM_DISTANCE = 5.0f;    // the player farther: back to the last state
    static constexpr float ARRIVE_DISTANCE = 1.0f;  // metres

    RunAfraidState();
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* player, BaseEntity* npc) override;
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}

    engine::Vector3 _vtInitPoint;
    engine::Vector3 _vtTargetPoint;

  private:
    engine::Handle<FindPath> m_oFindPath;
};

}  // namespace FSM
