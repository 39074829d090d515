#pragma once
// A progress store with chosen currencies and skill levels, for the skill rules.
#include <vector>

#include "foundation/stores/GameDataMgr.h"

inline GameDataMgr MakeStore(std::vector<int> skillLevels, int dollars = 0, int honor = 0) {
    GameDataMgr store;
    store.m_iSkillCount = static_cast<int>(skillLevels.size());
    store.m_arrSkillLevel = std::move(skillLevels);
    store.m_iDollar = dollars;
    store.m_iPlayerHonor = honor;
    return store;
}
