#pragma once
// A prisoner strolling between its start point and four points around it, resting at each.
#include <array>

#include "engine/math/Vector3.h"
#include "npc/fsm/FSMState.h"

namespace engine {
class Transform;
}

namespace FSM {

class IdleWanderState : public FSMState {
  public:
    // Every physics layer but the characters (10) and the moving NPCs (19).
    static constexpr int layerMask = -525313;
    static constexpr float DISTANCE_OFF = 0.3f;  // metres: arrival within 1 + this

    IdleWanderState();
    // Lays the points once per state object: the start and up to 5 m ahead, behind, right, left,
    // short of any wall.
    void Init(engine::Transform* trsNPC);
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* player, BaseEntity* npc) override;
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void Wander(BaseEntity* npc);
    bool MoveToTarget(const engine::Vector3& point, engine::Transform* trs);
    void LookTarget(const engine::Vector3& targetPos, float factor, engine::Transform* trs);

    std::array<engine::Vector3, 5> m_arrWanderPath;
    int m_iCurPointIndex = 0;
    float m_fWanderMoveSpeed = 0.7f;      // m/s
    float m_fWanderWalkAnimSpeed = 0.6f;  // walk clip speed while wandering
    bool bInit = false;
    float _fRestEndTime = 0;  // real time

  private:
    float _oldWalkSpeed = 1;
};

}  // namespace FSM
