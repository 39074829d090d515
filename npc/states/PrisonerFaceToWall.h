#pragma once
// A prisoner made to stand facing a wall. The game gives it to none.
#include "engine/math/Vector3.h"
#include "npc/fsm/FSMState.h"

namespace FSM {

class PrisonerFaceToWall : public FSMState {
  public:
    PrisonerFaceToWall(const engine::Vector3& pos, const engine::Vector3& euler);
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}

    engine::Vector3 _vtFaceWallPos;
    engine::Vector3 _vtFaceWallEuler;  // degrees
};

}  // namespace FSM
