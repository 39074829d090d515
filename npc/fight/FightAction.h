/*
 * Holds what an NPC needs to fight: its enemy row, one melee and one ranged holder, and a current
 * selection of weapon, type, damage and attack style. The two holders are owned here, while the
 * current weapon is a raw pointer that owns nothing. The accessors lend out that selection and
 * both holders without giving up ownership.
 */
#pragma once
// An NPC's fighting: its melee and ranged weapon holders, which one it fights with, and the rolls of
// each blow (struck, hit, critical, damage against armour) from its enemy row.
#include <memory>

#include "foundation/common/EuWeaponType.h"
#include "foundation/tables/EnemyDataTable.h"
#include "foundation/tables/EquipDataTable.h"
#include "npc/fight/EuNPCAttackType.h"

class AIController;
class BaseEntity;
class NPCWeapon;

namespace FSM {

class FightAction {
  public:
    using EnemyData = QDX_DATA_TABLE::EnemyDataTable::EnemyData;
    using EquipData = QDX_DATA_TABLE::EquipDataTable::EquipData;

    // Switch points of the weapon preferences.
    static constexpr float RANGED_PREFERRED_DISTANCE = 4.4f;
    static constexpr float MELEE_FIRST_PURSUIT_SECONDS = 5.0f;
    static constexpr int PISTOL_SHOTS_BEFORE_MELEE = 8;
    static constexpr int MACHINE_GUN_SHOTS_BEFORE_MELEE = 24;

    FightAction(AIController* npc, EuWeaponType euMeleeWeapon, float meleeDamage, EuWeaponType euRangedWeapon,
                float rangedDamage, const EnemyData& oEnemyItem);
    // Defined out of line because NPCWeapon is only forward-declared here: unique_ptr needs the
    // complete type where it destroys the holder, so an inline default would not compile in files
    // that see only this header.
    ~FightAction();
    // A copy would need holders of its own, and its m_oWeapon would still point at the original's
    // weapon.
    FightAction(const FightAction&) = delete;
    FightAction& operator=(const FightAction&) = delete;

    // A new row for the same NPC.
    void UpdateEnemyData(AIController* npc, const EnemyData& row);
    void ShiftAttackType(bool bMeleeAttack);
    void RunningTimeChangeAttackType(BaseEntity* attackEntity, AIController* npc);
    void Fight(BaseEntity* attackEntity, BaseEntity* npc);
    float GetAttackDamage(BaseEntity* target);

    bool IsFire() const;
    int HitRate(float avoidEnemy) const;
    int CriticalRate() const;
    float CriticalDamage() const;

    bool IsCompleteAttack() const;
    void EnterFight();
    void QuitFight();
    void ResetData();
    // Compares types, not holders, so it is also true while both types are eu_null, their default.
    bool IsRangedWeaponState() const { return m_euWeapon == m_euRangedWeapon; }
    float GetPursuitDistance() const;
    float AttackInternal() const;

    float MeleeArmorFreeRate(int attackerLevelId) const;
    float RangedArmorFreeRate(int attackLevelId, float attackSunder) const;
    float MeleeAvoidRate() const { return m_fMeleeAvoidRate; }
    float RangedAvoidRate() const { return m_fRangedAvoidRate; }

    EuWeaponType CurrentWeaponType() const { return m_euWeapon; }
    EuNPCAttackType AttackType() const { return m_euNPCAttackType; }
    bool IsMeleeAttack() const { return m_bMeleeAttack; }
    NPCWeapon* CurrentWeapon() const { return m_oWeapon; }
    NPCWeapon* MeleeWeapon() const { return m_oMeleeWeapon.get(); }
    NPCWeapon* RangedWeapon() const { return m_oRangedWeapon.get(); }
    // Refers to the member itself, so it ends with this object and shows whatever row is stored at
    // the time of reading.
    const EnemyData& EnemyItem() const { return m_oEnemyItem; }
    int LevelId() const { return m_iLevelId; }
    float Sunder() const { return m_fSunder; }

  private:
    void ChooseFirstWeapon(AIController* npc);
    void TakeRowData(const EnemyData& row, bool takeSunder);
    const EquipData* HitEquip() const;

    EnemyData m_oEnemyItem;
    // Borrowed rows, null by default: unlike the enemy row above, which is held by value, they
    // have to outlive their use here.
    const EquipData* m_oMeleeAttackData = nullptr;
    const EquipData* m_oRangedAttackData = nullptr;
    NPCWeapon* m_oWeapon = nullptr;
    float m_fDamage = 0;
    EuWeaponType m_euWeapon = EuWeaponType::eu_null;
    std::unique_ptr<NPCWeapon> m_oMeleeWeapon;
    float m_fMeleeDamage = 0;
    EuWeaponType m_euMeleeWeapon = EuWeaponType::eu_null;
    std::unique_ptr<NPCWeapon> m_oRangedWeapon;
    float m_fRangedDamage = 0;
    EuWeaponType m_euRangedWeapon = EuWeaponType::eu_null;
    EuNPCAttackType m_euNPCAttackType = EuNPCAttackType::eu_melee_attack;
    bool m_bMeleeAttack = true;
    int m_iLevelId = 0;
    float m_fSunder = 0;
    float m_fMeleeAvoidRate = 0;
    float m_fRangedAvoidRate = 0;
};

}  // namespace FSM
