#pragma once
// The player-level table: base stats and the experience to the next level, one row per player level.
#include <set>
#include <string>
#include <vector>

class PlayerDataTable {
  public:
    class LevelDataOfPlayerPerLevel {
      public:
        int m_iLevelID = 0;
        int m_iExpToLevel = 0;        // experience from this level to the next
        int m_iRewardSkillPoint = 0;  // honor granted when leaving this level
        float m_fExtraDamageOfGrenade = 0;
        float m_fExtraDamgeOfMolotov = 0;  // kept; nothing reads it
        float m_fExtraBuffOfHeal = 0;
        float m_fHP = 0;
        float m_fDefend = 0;
        int m_iMeleeHitPercent = 0;
        int m_iRangedHitPercent = 0;
        int m_iAvoidPercent = 0;
        int m_iCriticalHitPercent = 0;
        float m_fCriticalDamage = 0;
        float m_fSunder = 0;
    };

    static constexpr const char* TABLE_NAME = "PlayerDataTable";

    PlayerDataTable();

    // The row of that player level; a miss logs "NOT FIND player id N in <table>" and gives null.
    const LevelDataOfPlayerPerLevel* FindDataByLevelID(int playerLevel) const;
    // The row the player of that level plays with: its own, or where the table lacks it (a damaged id)
    // the nearest below it (above it when none is below), told once per level. Null only for a table
    // without rows: without a row the player would enter every level with no health.
    const LevelDataOfPlayerPerLevel* RowForLevel(int playerLevel) const;

    int GetCount() const { return static_cast<int>(m_listLevelData.size()); }
    // The row at a position, or null outside the table.
    const LevelDataOfPlayerPerLevel* Item(int index) const;

  private:
    std::vector<LevelDataOfPlayerPerLevel> m_listLevelData;
    mutable std::set<int> m_setToldMissing;  // levels whose stand-in row has been told
};
