#pragma once
// The skill catalogue: names, icons, unlock level, level range and the price of each level.
#include <string>
#include <vector>

class GameDataMgr;

namespace QDX_DATA_TABLE {

class SkillInfoTable {
  public:
    class SkillItemInfo {
      public:
        int m_iSkillID = 0;
        std::string m_strName;
        std::string m_strIcon;
        std::string m_strDesc;
        int m_iUnlockCondition = 0;  // player level needed to learn or raise it
        int m_iBeginLevel = 0;
        int m_iMaxLevel = 0;
        // MaxLevel - BeginLevel cells each; cell k is the price of rising from level k to k + 1.
        std::vector<int> m_arrUpToMaxLevelSkillPointCount;  // honor
        std::vector<int> m_arrUpToMaxLevelCurrencyCount;    // dollars
    };

    static constexpr const char* TABLE_NAME = "SkillInfoTable";

    SkillInfoTable();

    int GetSkillCount() const { return static_cast<int>(_listSkillItems.size()); }
    // The row at a position, or null outside the table.
    const SkillItemInfo* Item(int index) const;
    const SkillItemInfo* GetSkillItemByID(int skillId) const;
    int GetSkillIndexByID(int skillId) const;

    // Pays the dollars and honor of the next level of the skill at that row; the store raises the
    // level itself when this returns true.
    bool UpdateSkill(int skillIndex, GameDataMgr& oGameData) const;

  private:
    std::vector<SkillItemInfo> _listSkillItems;
};

}  // namespace QDX_DATA_TABLE
