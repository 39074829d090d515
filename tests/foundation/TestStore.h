#pragma once
// A progress store with chosen currencies and skill levels, for the skill rules. It is built from the
// current resources and preferences like any store, then given these values.
#include <utility>
#include <vector>

#include "foundation/stores/GameDataMgr.h"

class TestStore : public GameDataMgr {
  public:
    TestStore(std::vector<int> skillLevels, int dollars, int honor) {
        m_iSkillCount = static_cast<int>(skillLevels.size());
        m_arrSkillLevel = std::move(skillLevels);
        m_iDollar = dollars;
        m_iPlayerHonor = honor;
    }
};

// Returned in place (the store cannot be copied or moved).
inline TestStore MakeStore(std::vector<int> skillLevels, int dollars = 0, int honor = 0) {
    return TestStore(std::move(skillLevels), dollars, honor);
}
