#pragma once
// The player's stat record for a run: filled from the player-level row and the equipment rows, then
// changed in place by the skills; rolls the player's damage and gives the armour-free rates.
#include <array>

#include "foundation/tables/EquipDataTable.h"
#include "foundation/tables/PlayerDataTable.h"

class GameDataMgr;

namespace QDX_DATA_TABLE {

class PlayerData_QDX {
  public:
    using EquipData = EquipDataTable::EquipData;
    using LevelDataOfPlayerPerLevel = PlayerDataTable::LevelDataOfPlayerPerLevel;

    // Takes the progress store that kill rewards are booked in; null takes the process-wide one when
    // a reward is booked.
    explicit PlayerData_QDX(GameDataMgr* oGameData = nullptr) : m_oGameData(oGameData) {}

    // Fields a missing weapon or prop would set keep what the record held before.
    void InitData(const LevelDataOfPlayerPerLevel& oPlayerData, const EquipData* oMeleeAttackData,
                  const EquipData* oRangedAttackData, const EquipData* oBulletData,
                  const std::array<const EquipData*, 3>& arrArmors,
                  const std::array<const EquipData*, 3>* arrProp);
    void EquipProp(const LevelDataOfPlayerPerLevel& oPlayerData,
                   const std::array<const EquipData*, 3>* arrProp);

    // One attack against a target of that armour-free and avoid rate: 0 on a miss.
    float GetMeleeAttackDamage(float meleeArmorFreeRate, float avoidRate) const;
    float GetRangedAttackDamage(float rangedArmorFreeRate, float avoidRate) const;
    // The player's damage reduction against an attacker of that level id (and sunder).
    float MeleeArmorFreeRate(int attackerLevelId) const;
    float RangedArmorFreeRate(int attackerLevelId, float attackerSunder) const;
    // Books a kill's experience and dollars with the kill buffs (truncated) and shows the gain.
    void AddExpAndDollar(int exp, int dollarCount);

    float GetMeleeHitRate() const { return m_fMeleeHitRate; }
    float GetRangedHitRate() const { return m_fRangedHitRate; }
    float GetMeleeCriticalRate() const { return m_fMeleeCriticalRate; }
    float GetRangedCriticalRate() const { return m_fRangedCriticalRate; }
    float GetMeleeCriticalDamage() const { return m_fMeleeCriticalDamage; }
    float GetRangedCriticalDamage() const { return m_fRangedCriticalDamage; }
    float GetMeleeDefense() const { return m_fMeleeDefense; }
    float GetRangedDefense() const { return m_fRangedDefense; }
    float GetMeleeAvoidRate() const { return m_fMeleeAvoidRate; }
    float GetRangedAvoidRate() const { return m_fRangedAvoidRate; }
    float GetMeleeAttackInternal() const { return m_fMeleeAttackInternal; }
    float GetRangedAttackInternal() const { return m_fRangedAttackInternal; }

    float m_fMinMeleeDamage = 0;
    float m_fMaxMeleeDamage = 0;
    float m_fMinRangedDamage = 0;
    float m_fMaxRangedDamage = 0;
    float m_fMeleeDefense = 0;
    float m_fRangedDefense = 0;
    float m_fMeleeHitRate = 0;  // percent
    float m_fRangedHitRate = 0;
    float m_fMeleeAvoidRate = 0;
    float m_fRangedAvoidRate = 0;
    float m_fMeleeCriticalRate = 0;
    float m_fRangedCriticalRate = 0;
    float m_fMeleeCriticalDamage = 0;
    float m_fRangedCriticalDamage = 0;
    float m_fKillNPCEXPBuff = 0;
    float m_fKillNPCRewardBuff = 0;
    float m_fMeleeAttackInternal = 0;  // seconds
    float m_fRangedAttackInternal = 0;
    float m_fHP = 0;
    float m_fSunder = 0;
    float m_fHonorBuff = 0;
    float m_fLevelTimeBuff = 0;
    float m_fOrganTimeBuff = 0;
    float m_fPropCDTimeBuff = 0;
    float m_fGrenadeDamage = 0;
    float m_fGrenadeCDTime = 0;
    float m_fMolotovDamage = 0;
    float m_fMolotovCDTime = 0;
    float m_fHeal = 0;
    float m_fHealCDTime = 0;
    float m_fAccCDTimeOfQuickRun = 0;       // seconds
    float m_fMoveSpeedBuffOfNormalRun = 0;  // normal run speed
    int m_iUpNeedExp = 0;
    GameDataMgr* m_oGameData = nullptr;

  private:
    static float AttackDamage(float minDamage, float maxDamage, float hitRate, float criticalRate,
                              float criticalDamage, float armorFreeRate, float avoidRate);
};

}  // namespace QDX_DATA_TABLE
