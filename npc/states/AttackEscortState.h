#pragma once
// An attacker waiting at its spawn point for an escorted NPC, then chasing and fighting it. The game
// gives it to none.
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EnumNames.h"
#include "npc/fsm/FSMState.h"

namespace engine {
class Transform;
}
class AIController;
class FindPath;

namespace FSM {

class FightAction;

class AttackEscortState : public FSMState {
  public:
#define EU_ATTACK_ESCORT_PROCESS_LIST(X) \
    X(eu_wait, 0)                        \
    X(eu_persuit_target, 1)              \
    X(eu_attack_target, 2)               \
    X(eu_finish, 3)
    CELLBLOCK_NESTED_ENUM(EuAttackEscortProcess, EU_ATTACK_ESCORT_PROCESS_LIST)

    static constexpr float CHASE_STOP_DISTANCE = 1.2f;

    AttackEscortState(engine::Transform* trs, AIController* oBeEscorter, const engine::Vector3& spawnPoint,
                      FightAction* oFightAction);
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* player, BaseEntity* npc) override;
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}

    EuAttackEscortProcess m_euAttackProcess = EuAttackEscortProcess::eu_wait;

  private:
    void Chase();

    engine::Handle<FindPath> m_oFindPath;
    engine::Handle<AIController> m_oBeEscorter;
    FightAction* m_oFightAction = nullptr;  // the NPC's, owned by its controller
    engine::Vector3 _spawnPoint;
};

}  // namespace FSM
