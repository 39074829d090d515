#pragma once
// A single NPC patrolling its own path point by point, resting at each; the game gives it to none.
#include <vector>

#include "engine/math/Vector3.h"
#include "npc/fsm/FSMState.h"

namespace engine {
class Transform;
}

namespace FSM {

class PatrolState : public FSMState {
  public:
    static constexpr float runSpeed = 4.0f;
    static constexpr float walkSpeed = 1.5f;
    static constexpr float PATROL_SUSPEND_TIME = 3.0f;
    static constexpr float DISTANCE_OFF = 0.5f;

    explicit PatrolState(const std::vector<engine::Vector3>& pathPoint);
    PatrolState(const std::vector<engine::Vector3>& listPath, const std::vector<float>& listSuspendTime);
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* player, BaseEntity* npc) override;
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Patrol(BaseEntity* npc);
    bool MoveToTarget(const engine::Vector3& point, engine::Transform* trs);

    std::vector<engine::Vector3> m_arrPatrolPath;
    std::vector<float> m_arrSuspendTimePerPoint;  // seconds
    int m_iCurPointIndex = 0;
    float m_fPatrolSpeed = 2;    // m/s
    float yHeight = 0;           // ground height under the NPC
    float _fSuspendEndTime = 0;  // real time

  private:
    void Init();
};

}  // namespace FSM
