#pragma once
// The equipment-stats table: the numbers of every item at every upgrade level, keyed by equipment id
// (item id x 10 + level; items without levels use level 0, bare hands are 1000).
#include <string>
#include <vector>

namespace QDX_DATA_TABLE {

class EquipDataTable {
  public:
    class EquipData {
      public:
        EquipData() = default;
        // A full copy; the skill rules change copies, never the table's rows.
        EquipData(const EquipData& other) = default;
        EquipData& operator=(const EquipData& other) = default;

        int m_iID = 0;
        float m_fMinATK = 0;  // weapons: least damage; props: with the greatest, the effect
        float m_fMaxATK = 0;
        float m_fMinAttackInternal = 0;  // seconds between attacks, or a prop's cool-down
        float m_fHP = 0;
        float m_fDefense = 0;
        float m_fExtraHitPercent = 0;  // percent points
        float m_fExtraAvoidPercent = 0;
        float m_fExtraCriticalPercent = 0;
        float m_fExtraCriticalDamage = 0;
        float m_fSunder = 0;
        int m_iSkillID = 0;                         // full-star skill; 101 to 111 take effect
        std::vector<std::string> m_arrCapacityBar;  // stat bars of the buy-and-upgrade popup
    };

    static constexpr const char* TABLE_NAME = "EquipDataTable";

    EquipDataTable();

    int GetCount() const { return static_cast<int>(_listEquipAttackData.size()); }
    // The row at a position; outside the table logs "INVALID index" and gives null.
    const EquipData* Item(int index) const;

    // A miss logs "invalid equip ID  " with the id and gives null.
    const EquipData* FindEquipByID(int equipID) const;
    // Whether a row has the id; never logs.
    bool HasEquip(int equipID) const;
    // The row of item `equipID` at `level`; a negative level counts as 0.
    const EquipData* GetEquipData(int equipID, int level) const;

  private:
    std::vector<EquipData> _listEquipAttackData;
};

}  // namespace QDX_DATA_TABLE
