#pragma once
// The player's stats for one run of a level: the equipment rows they come from (weapons and armour
// as skill-enhanced copies), the stat record built from them, the bullets held and kill rewards.
#include <array>
#include <memory>

#include "foundation/common/EuBullet.h"
#include "foundation/common/EuWeaponType.h"
#include "foundation/stats/PlayerData_QDX.h"

class GameDataMgr;
class PlayerMgr;

namespace QDX_DATA_TABLE {
class SkillDataTable;
}

class PlayerData {
  public:
    using EquipData = QDX_DATA_TABLE::EquipDataTable::EquipData;

    // Builds the stats from the progress store: the story level's picked-up weapons or the loadout.
    explicit PlayerData(PlayerMgr* player);
    ~PlayerData();

    // Recomputes the record from the current player level, the kept melee and ranged copies (the
    // first two arguments are not used) and the given rows, then applies the skills.
    void ResetPlayerData(const EquipData* meleeEquipData, const EquipData* rangedEquipData,
                         const EquipData* bulletEquip, const std::array<const EquipData*, 3>& arrArmors,
                         const std::array<const EquipData*, 3>& arrProp);
    void ChangeMeleeWeapon(int weaponId, int weaponLevel);
    void ChangeRangedWeapon(int weaponId, int weaponLevel, int bulletId, int bulletCount);
    void RefreshUpgradeLevelData();

    float MeleeAttackPower(float meleeArmorFreeRate, float avoidRate) const;
    float RangedAttackPower(float rangedArmorFreeRate, float avoidRate) const;
    float MeleeArmorFreeRate(int attackerLevelId) const;
    float RangedArmorFreeRate(int attackerLevelId, float attackerSunder) const;
    void AddExpAndDollar(int exp, int dollarCount);
    void SaveCurExpAndDollar() {}

    int GetBulletCount() const { return _iBulletCount; }
    void SetBulletCount(int value) { _iBulletCount = value; }
    float GetHP() const { return m_oData_QDX->m_fHP; }
    int GetUpNeedExp() const { return m_oData_QDX->m_iUpNeedExp; }
    float GetHealBuff() const { return m_oData_QDX->m_fHeal; }
    float GetGrenadeDamage() const { return m_oData_QDX->m_fGrenadeDamage; }
    float GetMolotovDamage() const { return m_oData_QDX->m_fMolotovDamage; }
    float GetHealCDTime() const { return m_oData_QDX->m_fHealCDTime; }
    float GetGrenadeCDTime() const { return m_oData_QDX->m_fGrenadeCDTime; }
    float GetMolotovCDTime() const { return m_oData_QDX->m_fMolotovCDTime; }
    float GetPropCDTimeBuff() const { return m_oData_QDX->m_fPropCDTimeBuff; }
    float GetHonorBuff() const { return m_oData_QDX->m_fHonorBuff; }
    float GetOrganTimeBuff() const { return m_oData_QDX->m_fOrganTimeBuff; }
    float Sunder() const { return m_oData_QDX->m_fSunder; }
    float MeleeAttackInterval() const { return m_oData_QDX->m_fMeleeAttackInternal; }
    float RangedAttackInterval() const { return m_oData_QDX->m_fRangedAttackInternal; }
    float MeleeAvoidRate() const { return m_oData_QDX->m_fMeleeAvoidRate; }
    float RangedAvoidRate() const { return m_oData_QDX->m_fRangedAvoidRate; }
    float NormalRunSpeed() const { return m_oData_QDX->m_fMoveSpeedBuffOfNormalRun; }
    float QuickRunCDTime() const { return m_oData_QDX->m_fAccCDTimeOfQuickRun; }
    EuBullet GetBulletType() const { return _bulletType; }
    EuWeaponType GetMeleeWeaponType() const { return _euMeleeWeaponType; }
    EuWeaponType GetRangedWeaponType() const { return _euRangedWeaponType; }

    PlayerMgr* m_oPlayer = nullptr;  // the owner
    std::unique_ptr<QDX_DATA_TABLE::PlayerData_QDX> m_oData_QDX;
    GameDataMgr* m_oGameData = nullptr;
    std::unique_ptr<EquipData> meleeEquip;
    std::unique_ptr<EquipData> rangedEquip;               // null without a gun
    const EquipData* bulletEquip = nullptr;               // a table row
    std::array<std::unique_ptr<EquipData>, 3> arrArmors;  // helmet, body armour, boots
    std::array<const EquipData*, 3> arrProp{};            // throwable, medkit, third item: table rows
    const QDX_DATA_TABLE::SkillDataTable* oSkillData = nullptr;

  private:
    std::array<const EquipData*, 3> ArmorRows() const;

    EuWeaponType _euMeleeWeaponType = EuWeaponType::eu_bare_handed;
    EuWeaponType _euRangedWeaponType = EuWeaponType::eu_null;
    EuBullet _bulletType = EuBullet::eu_null;
    int _iBulletCount = 0;
};
