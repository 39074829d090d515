#pragma once
// An NPC fighter. Here: what the combat code asks of one. It takes hits while its camp can be hit,
// shows them, cries and falls when its health is gone, faces the player's blows only while some
// camera sees it, and keeps its way to the player fresh each frame.
#include "npc/fight/EuNPCAttackType.h"
#include "npc/fsm/FSMSystem.h"

// Outside the FSM namespace: the combat and weapon code forward-declares it at global scope.
class AIController : public FSM::FSMSystem {
  public:
    void GetHit(EuHitWay hithway, float injureValue) override;
    void SetArrowInjure(float injureValue) override { GetHit(EuHitWay::eu_arrow, injureValue); }
    void PlayAttackIdle() override;
    void AdjustAttackEuler(BaseEntity* /*oAttackEntity*/) override {}
    void AdjustAttackPos(BaseEntity* /*oAttackEntity*/, EuWeaponType /*equip*/) override {}
    // The main camera does not see its model.
    bool IsInvisible() const override;
    float RangedArmorFreeRate(int /*attackLevelId*/, float /*attackSunder*/) override { return 1; }
    float MeleeArmorFreeRate(int /*attackLevelId*/) override { return 1; }
    float MeleeAvoidRate() override { return 0; }
    float RangedAvoidRate() override { return 0; }

    // The death moment of a sneak kill.
    void SneakToDeath();
    bool IsDead() const { return m_bDead; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register();

    // Weapon preference; the first fight action is made with melee only.
    EuNPCAttackType m_euAttackType = EuNPCAttackType::eu_melee_attack;

  private:
    void Die();
    bool m_bDead = false;
};
