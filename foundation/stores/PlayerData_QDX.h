#pragma once
// The player's stat record for a run. Only the fields are declared so far; the skill rules change
// them in place.

class GameDataMgr;

namespace QDX_DATA_TABLE {

class PlayerData_QDX {
  public:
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
};

}  // namespace QDX_DATA_TABLE
