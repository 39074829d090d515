#pragma once
// The skill-effect table and the rules that turn skill levels into changed stats: player skills
// 201 to 230 act on the player's stat record, full-star skills 101 to 111 on a copy of an equipment row.
// It lists the catalogue's skills in the catalogue's order, so a skill has one row index in both.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common/EuWeaponType.h"
#include "foundation/tables/EquipDataTable.h"

class GameDataMgr;

namespace QDX_DATA_TABLE {

class PlayerData_QDX;

class SkillDataTable {
  public:
    class SkillItemData {
      public:
        // The text the skills screen shows for this skill at a level.
        std::string GetSkillBuff(int skillLevel) const;

        int m_iSkillID = 0;
        int m_iTagNumber = 0;
        std::string m_strParameter1;  // percent skills: percent per level; stat skills: stat code "1" to "9"
        std::string m_strParameter2;  // stat skills: amount added per level, may be empty
        std::string m_strParameter3;  // stat skills: percent added per level, may be empty
    };

    static constexpr const char* TABLE_NAME = "SkillDataTable";

    // Keeps the store it reads skill levels from.
    explicit SkillDataTable(GameDataMgr* oGameData);

    int GetCount() const { return static_cast<int>(_listItemData.size()); }
    // The row at a position, or null outside the table.
    const SkillItemData* Item(int index) const;

    const SkillItemData* FindSkillData(int skillId) const;
    // A miss logs "INVALID SKILL ID" with the id, this table's file and `from`, the file that named
    // the id (when known), and gives -1 / null.
    int GetSkillIndexByID(int skillId, std::string_view from = {}) const;
    const SkillItemData* GetSkillDataItemByID(int skillId, std::string_view from = {}) const;

    // Applies every learned player skill, ids 201 to 230 in ascending order.
    void EnhancePlayerDataBySkill(PlayerData_QDX& oData) const;
    void DealSkill(int skillId, int skillLevel, PlayerData_QDX& oData) const;
    void SkillEnhanceOfPlayerData(int skillID, int skillLevel, const SkillItemData& Item,
                                  PlayerData_QDX& oData) const;

    // A copy of the row with its full-star skill applied; null for null. The table row is unchanged.
    std::unique_ptr<EquipDataTable::EquipData> WeaponSkillEnhance(
        EuWeaponType weaponType, const EquipDataTable::EquipData* oEquip) const;
    std::unique_ptr<EquipDataTable::EquipData> ArmorsSkillEnhance(
        const EquipDataTable::EquipData* oEquip) const;
    // Applies the row's own full-star skill to it in place.
    void FullStarSkillEnhance(EquipDataTable::EquipData& oEquip) const;
    EquipDataTable::EquipData& SkillEnhanceOfEquipFullStar(int skillID, int skillLevel,
                                                           const SkillItemData& Item,
                                                           EquipDataTable::EquipData& oData) const;

    // Player skills whose Parameter1 is a percent per level.
    static bool IsPercentSkill(int skillId);

  private:
    GameDataMgr* oGameData = nullptr;
    std::vector<SkillItemData> _listItemData;
};

}  // namespace QDX_DATA_TABLE
