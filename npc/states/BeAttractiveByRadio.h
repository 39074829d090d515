#pragma once
// Drawn to a playing radio. Here: the pose; the walk there and back comes with the full state.
#include "npc/fsm/FSMState.h"

namespace engine {
class Transform;
}
namespace FSM {

class BeAttractiveByRadio : public FSMState {
  public:
    explicit BeAttractiveByRadio(engine::Transform* trs);
    void EnterState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
};

}  // namespace FSM
