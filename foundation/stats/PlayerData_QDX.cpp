/*
 * Builds the player's numbers in layers and rolls attacks with them. InitData starts from the
 * level row, adds weapons, bullet and armour, lets EquipProp set the item values, and finishes
 * with the heal amount. Melee and ranged values are kept apart, while health and sunder are shared
 * sums. The attack getters feed their own set of fields into one common roll, and AddExpAndDollar
 * uses the kill buffs to book rewards in the progress store.
 */
#include "foundation/stats/PlayerData_QDX.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/Saturating.h"
#include "foundation/stores/GameDataMgr.h"

namespace QDX_DATA_TABLE {

void PlayerData_QDX::InitData(const LevelDataOfPlayerPerLevel& oPlayerData, const EquipData* oMeleeAttackData,
                              const EquipData* oRangedAttackData, const EquipData* oBulletData,
                              const std::array<const EquipData*, 3>& arrArmors,
                              const std::array<const EquipData*, 3>* arrProp) {
    m_iUpNeedExp = oPlayerData.m_iExpToLevel;
    m_fHP = oPlayerData.m_fHP;
    m_fMeleeHitRate = static_cast<float>(oPlayerData.m_iMeleeHitPercent);
    m_fRangedHitRate = static_cast<float>(oPlayerData.m_iRangedHitPercent);
    // Both avoid rates start from the same column and drift apart only through the weapon each one
    // belongs to; armour raises both equally.
    m_fMeleeAvoidRate = static_cast<float>(oPlayerData.m_iAvoidPercent);
    m_fRangedAvoidRate = static_cast<float>(oPlayerData.m_iAvoidPercent);
    m_fMeleeCriticalRate = static_cast<float>(oPlayerData.m_iCriticalHitPercent);
    m_fRangedCriticalRate = static_cast<float>(oPlayerData.m_iCriticalHitPercent);
    m_fMeleeCriticalDamage = oPlayerData.m_fCriticalDamage;
    m_fRangedCriticalDamage = oPlayerData.m_fCriticalDamage;
    m_fSunder = oPlayerData.m_fSunder;
    m_fMeleeDefense = oPlayerData.m_fDefend;
    m_fRangedDefense = oPlayerData.m_fDefend;

    // Multipliers go back to a neutral 1 on each rebuild, so the skills applied afterwards do not
    // stack on an earlier result.
    m_fKillNPCEXPBuff = 1;
    m_fKillNPCRewardBuff = 1;
    m_fHonorBuff = 1;
    m_fLevelTimeBuff = 1;
    m_fOrganTimeBuff = 1;
    m_fPropCDTimeBuff = 1;
    m_fAccCDTimeOfQuickRun = 3;
    m_fMoveSpeedBuffOfNormalRun = 4;

    if (oMeleeAttackData) {
        const EquipData& m = *oMeleeAttackData;
        m_fHP += m.m_fHP;
        m_fMeleeHitRate += m.m_fExtraHitPercent;
        m_fMeleeAvoidRate += m.m_fExtraAvoidPercent;
        m_fMeleeCriticalRate += m.m_fExtraCriticalPercent;
        m_fMeleeCriticalDamage += m.m_fExtraCriticalDamage;
        // Damage range and interval are assigned, not added: they come from the weapon alone,
        // while its other values add to the player's.
        m_fMinMeleeDamage = m.m_fMinATK;
        m_fMaxMeleeDamage = m.m_fMaxATK;
        m_fMeleeAttackInternal = m.m_fMinAttackInternal;
        m_fMeleeDefense += m.m_fDefense;
        m_fSunder += m.m_fSunder;
    }
    if (oRangedAttackData) {
        const EquipData& g = *oRangedAttackData;
        m_fHP += g.m_fHP;
        m_fRangedHitRate += g.m_fExtraHitPercent;
        m_fRangedAvoidRate += g.m_fExtraAvoidPercent;
        m_fRangedCriticalRate += g.m_fExtraCriticalPercent;
        m_fRangedCriticalDamage += g.m_fExtraCriticalDamage;
        m_fMinRangedDamage = g.m_fMinATK;
        m_fMaxRangedDamage = g.m_fMaxATK;
        m_fRangedAttackInternal = g.m_fMinAttackInternal;
        m_fRangedDefense += g.m_fDefense;
        // Sunder is one sum for both attack kinds: 5 from the level, 2 from the melee weapon, 3
        // from the gun and 1 from the bullet make 11.
        m_fSunder += g.m_fSunder;
    }
    if (oBulletData) {
        m_fSunder += oBulletData->m_fSunder;
        // A level hit rate of 80, a gun's 10 and a bullet's 5 give 95 percent; the melee rate gets
        // nothing from the bullet.
        m_fRangedHitRate += oBulletData->m_fExtraHitPercent;
    }
    for (const EquipData* armor : arrArmors) {
        // An empty armour slot is a null pointer and adds nothing.
        if (!armor) continue;
        m_fHP += armor->m_fHP;
        m_fMeleeAvoidRate += armor->m_fExtraAvoidPercent;
        m_fRangedAvoidRate += armor->m_fExtraAvoidPercent;
        m_fMeleeDefense += armor->m_fDefense;
        m_fRangedDefense += armor->m_fDefense;
    }
    EquipProp(oPlayerData, arrProp);
    // This comes last because it needs the health total with weapons and armour, and the medkit's
    // heal value already set. A medkit value of 50 with 200 health gives 90.
    m_fHeal += 0.2f * m_fHP;
}

void PlayerData_QDX::EquipProp(const LevelDataOfPlayerPerLevel& oPlayerData,
                               const std::array<const EquipData*, 3>* arrProp) {
    if (!arrProp) return;
    if (const EquipData* throwable = (*arrProp)[0]) {
        // The damage is the middle of the item's range plus the level's extra: 20 + (40 + 60) / 2
        // = 70. Grenade and molotov share the same slot, so they get the same damage and cooldown.
        const float value =
            oPlayerData.m_fExtraDamageOfGrenade + (throwable->m_fMinATK + throwable->m_fMaxATK) / 2.0f;
        m_fGrenadeDamage = value;
        m_fMolotovDamage = value;
        m_fGrenadeCDTime = throwable->m_fMinAttackInternal;
        m_fMolotovCDTime = throwable->m_fMinAttackInternal;
    }
    // Slot 1 is the medkit; the third slot is not read here and has no effect on the record.
    if (const EquipData* medkit = (*arrProp)[1]) {
        m_fHeal = oPlayerData.m_fExtraBuffOfHeal + (medkit->m_fMinATK + medkit->m_fMaxATK) / 2.0f;
        m_fHealCDTime = medkit->m_fMinAttackInternal;
    }
}

float PlayerData_QDX::AttackDamage(float minDamage, float maxDamage, float hitRate, float criticalRate,
                                   float criticalDamage, float armorFreeRate, float avoidRate) {
    // The damage is drawn before the hit test, so a miss uses up two random numbers and a hit
    // three; reordering the draws changes the results of a seeded sequence.
    float damage = engine::Random::Range(minDamage, maxDamage);
    float roll = engine::Random::Range(0.001f, 100.001f);
    // A hit rate of 90 against an avoid rate of 20 leaves 70, so rolls up to 70 hit. The roll
    // starts at 0.001, so a difference of 0 or less misses.
    if (hitRate - avoidRate < roll) return 0;
    roll = engine::Random::Range(0.001f, 100.001f);
    // A critical adds a flat amount instead of multiplying. Damage 40 with 20 critical makes 60,
    // and an armour-free rate of 0.25 then leaves 45.
    if (criticalRate > roll) damage += criticalDamage;
    return (1.0f - armorFreeRate) * damage;
}

float PlayerData_QDX::GetMeleeAttackDamage(float meleeArmorFreeRate, float avoidRate) const {
    return AttackDamage(m_fMinMeleeDamage, m_fMaxMeleeDamage, m_fMeleeHitRate, m_fMeleeCriticalRate,
                        m_fMeleeCriticalDamage, meleeArmorFreeRate, avoidRate);
}

float PlayerData_QDX::GetRangedAttackDamage(float rangedArmorFreeRate, float avoidRate) const {
    return AttackDamage(m_fMinRangedDamage, m_fMaxRangedDamage, m_fRangedHitRate, m_fRangedCriticalRate,
                        m_fRangedCriticalDamage, rangedArmorFreeRate, avoidRate);
}

float PlayerData_QDX::MeleeArmorFreeRate(int attackerLevelId) const {
    return CommonData::GetMeleeArmorFreeRate(m_fMeleeDefense, attackerLevelId);
}

float PlayerData_QDX::RangedArmorFreeRate(int attackerLevelId, float attackerSunder) const {
    // Only the ranged formula takes the attacker's sunder; the melee one works from defence and
    // level id.
    return CommonData::GetRangedArmorFreeRate(m_fRangedDefense, attackerLevelId, attackerSunder);
}

// The kill buffs are 0 until InitData has run, so a reward booked before that adds nothing.
void PlayerData_QDX::AddExpAndDollar(int exp, int dollarCount) {
    GameDataMgr* store = m_oGameData ? m_oGameData : GameDataMgr::GetInstance();
    // A reward near an int's limit times a buff still makes an int.
    const int gainedExp = engine::Mathf::TruncToInt(static_cast<float>(exp) * m_fKillNPCEXPBuff);
    // The fraction is dropped on each kill and not carried over: 15 dollars at a buff of 1.5 give
    // 22.
    const int gainedDollars =
        engine::Mathf::TruncToInt(static_cast<float>(dollarCount) * m_fKillNPCRewardBuff);
    // Saturating sums stop at the limit of int instead of wrapping around to a negative balance.
    store->SetDollar(AddSaturating(store->GetDollar(), gainedDollars));
    store->SetPlayerExp(AddSaturating(store->GetPlayerExp(), gainedExp));
}

}  // namespace QDX_DATA_TABLE
