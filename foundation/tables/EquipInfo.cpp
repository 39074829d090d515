/*
 * Prices an item's upgrade step, checking the level against both MaxLevel and the cost list's real
 * size before indexing.
 */
#include "foundation/tables/EquipInfo.h"

namespace QDX_DATA_TABLE {

int EquipInfo::GetUpgradeCost(int level) const {
    if (m_iMaxLevel <= 0) return m_iSellPrice;
    if (level >= 1 && level <= m_iMaxLevel && level <= static_cast<int>(m_arrUpgradeCost.size()))
        return m_arrUpgradeCost[level - 1];
    return 0;
}

}  // namespace QDX_DATA_TABLE
