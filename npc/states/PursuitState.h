#pragma once
// Chasing the player over the navigation mesh until it is near enough, with a clear shot for a gun,
// to attack; in survival a pursuer bound to its post gives up beyond its pursuit distance.
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EnumNames.h"
#include "npc/fsm/FSMState.h"

class AIController;
class FindPath;

namespace FSM {

#define EU_PURSUIT_TYPE_LIST(X) \
    X(eu_permanent_pursuit, 0)  \
    X(eu_dis_pursuit, 1)
CELLBLOCK_ENUM(EuPursuitType, EU_PURSUIT_TYPE_LIST)

class PursuitState : public FSMState {
  public:
    static constexpr float SHIFT_INTERVAL = 2.0f;  // real seconds between two switches to attack

    PursuitState(AIController* npc, bool isPermanentPursuit);
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Reason(BaseEntity* player, BaseEntity* npc) override;
    EuPursuitType PursuitType() const { return _euPursuitType; }

  private:
    engine::Vector3 m_vtInitPos;
    engine::Handle<FindPath> m_oFindPath;
    float m_fLastShiftTime = 0;
    float _fPursuitDistance = 0;
    EuPursuitType _euPursuitType = EuPursuitType::eu_permanent_pursuit;
    float _fColliderRadius = 0;
};

}  // namespace FSM
