#pragma once
// An NPC's weapon holder: turns the fight logic's call every frame into paced attacks on game
// time, rolls whether each attack happens and whether it hits, and counts a firearm's attempts.
#include <memory>

#include "characters/animation/EuCharacterAnim.h"
#include "engine/core/Handle.h"
#include "foundation/common/EuWeaponType.h"

class AIController;
class BaseEntity;
class BaseWeapon;

namespace FSM {
class FightAction;
}

class NPCWeapon {
  public:
    NPCWeapon(AIController* npc, EuWeaponType type);
    ~NPCWeapon();
    NPCWeapon(const NPCWeapon&) = delete;
    NPCWeapon& operator=(const NPCWeapon&) = delete;

    void UpdateAttackData(float attackInternal, int attackRate, int hitRate);
    void EnterFight();
    void QuitFight();
    // No weapon, or its attack clip no longer plays.
    bool IsCompleteAttack() const;
    void DestroyWeapon();
    // One frame of fighting; damage is what a hit deals.
    void Attack(FSM::FightAction* fightAction, BaseEntity* target, float damage);

    int GetRangedWeaponFireCounter() const { return m_iFireGunTimesCounter; }
    void SetRangedWeaponFireCounter(int value) { m_iFireGunTimesCounter = value; }
    BaseWeapon* GetWeapon() const { return m_oWeapon.get(); }
    EuWeaponType GetWeaponType() const { return m_euWeaponType; }

  private:
    bool IsPlayingAttackClip() const;

    EuWeaponType m_euWeaponType;
    engine::Handle<AIController> m_srcNPC;
    float ATTACK_GAP_TIME = 1;    // game seconds
    float m_fNextAttackTime = 0;  // game seconds left; the first call attacks
    int m_iFireGunTimesCounter = 0;
    bool bSumBulletCount = false;
    int m_iAttackRate = 0;  // percent
    int m_iHitRate = 0;     // percent
    std::unique_ptr<BaseWeapon> m_oWeapon;
};
