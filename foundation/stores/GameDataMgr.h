#pragma once
// The player-progress store. Only what the data tables use is declared here so far: the skill levels
// and the two currencies the skill catalogue spends.
#include <string>
#include <vector>

#include "engine/core/Log.h"

class GameDataMgr {
  public:
    GameDataMgr() = default;

    int GetDollar() const { return m_iDollar; }
    void SetDollar(int value) { m_iDollar = value; }
    int GetPlayerHonor() const { return m_iPlayerHonor; }
    void SetPlayerHonor(int value) { m_iPlayerHonor = value; }

    // The level of the skill at a skill-catalogue row; outside the rows logs "indexoutofbrounds" and
    // gives -1.
    int GetSkillLevel(int skillIndex) const {
        if (skillIndex < 0 || skillIndex >= m_iSkillCount ||
            skillIndex >= static_cast<int>(m_arrSkillLevel.size())) {
            engine::Log::Error("indexoutofbrounds" + std::to_string(skillIndex));
            return -1;
        }
        return m_arrSkillLevel[skillIndex];
    }

    int m_iDollar = 1030;
    int m_iPlayerHonor = 0;
    int m_iSkillCount = 0;
    std::vector<int> m_arrSkillLevel;  // one per skill-catalogue row, in row order
};
