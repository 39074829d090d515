#pragma once
// The enemy table: one row per NPC kind and level. The low decimal digits of an id carry the level;
// rows 601 to 650 are the police reinforcements of levels 1 to 50.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common/EuWeaponType.h"

namespace QDX_DATA_TABLE {

class EnemyDataTable {
  public:
    class EnemyData {
      public:
        EnemyData() = default;
        // A full copy (lists included), so a caller may scale it and leave the table row as loaded.
        EnemyData(const EnemyData& other) = default;
        EnemyData& operator=(const EnemyData& other) = default;

        // Column 3 as stored; an empty field was read as -1.
        EuWeaponType MeleeWeapon() const { return static_cast<EuWeaponType>(m_iMeleeWeaponID); }
        // Column 4 when it names a gun, the bow or a melee weapon; anything else is no ranged weapon.
        EuWeaponType RangedWeapon() const;

        int m_iID = 0;
        int m_iLevelID = 0;  // also the attacker level in the player's armour-free rates
        std::string m_strName;
        int m_iMeleeWeaponID = -1;
        int m_iRangedWeaponID = 0;
        int m_iRewardExp = 0;
        int m_iRewardDollar = 0;
        std::vector<int> m_arrDropConsumeItemID;  // parallel to the two lists below
        std::vector<int> m_arrDropConsumeItemCount;
        std::vector<int> m_arrDropPercent;
        float m_fMeleeAttackPower = 0;
        float m_fMeleeAttackInternal = 0;  // seconds between melee attacks
        int m_iMeleeFirePercent = 0;
        int m_iMeleeHitPercent = 0;
        float m_fRangedAttackPower = 0;
        float m_fRangedAttackInternal = 0;  // seconds between shots
        int m_iRangedFirePercent = 0;
        int m_iRangedHitPercent = 0;
        float m_iHP = 0;  // written as a whole number, kept as a real
        float m_fDefend = 0;
        int m_iCriticalHitPercent = 0;
        float m_fCriticalDamage = 0;
        int m_iAvoidPercent = 0;
        std::string m_strStage1;  // "1" to "4": an attack type; anything else: a random one
        std::string m_strStage2;  // taken when health falls to 80
        std::string m_strStage3;  // taken when health falls to 40
    };

    static constexpr const char* TABLE_NAME = "EnemyDataTable";

    EnemyDataTable();

    // A miss logs "NO EXIST ID " with the id, this table's file and `from`, the file that named the
    // id (when known), and gives null.
    const EnemyData* GetEnemyDataByID(int id, std::string_view from = {}) const;

    int GetCount() const { return static_cast<int>(m_listEnemyData.size()); }
    // The row at a position, or null outside the table.
    const EnemyData* Item(int index) const;

  private:
    std::vector<EnemyData> m_listEnemyData;
};

}  // namespace QDX_DATA_TABLE
