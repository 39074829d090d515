#pragma once
// One row of the equipment catalogue: names, icon, slot, prices and upgrade costs of an item.
#include <string>
#include <vector>

namespace QDX_DATA_TABLE {

class EquipInfo {
  public:
    // The cost of reaching `level`: the sell price for items without levels, else the cost cell of
    // that level, or 0 outside 1 to MaxLevel.
    int GetUpgradeCost(int level) const;

    int m_iID = 0;  // item id
    std::string m_strIconName;
    std::string m_strDescrible;
    int m_iEquipType = 0;  // screen tab: 1 weapons, 2 armour, 3 items
    int m_iTabID = 0;      // sub-tab; the loadout slot is this - 1
    int m_iGainType = 0;
    int m_iWearLevel = 0;
    int m_iSellUnit = 0;  // 1 dollars, anything else gold bars
    int m_iSellPrice = 0;
    int m_iMaxLevel = 0;  // 0 for count items (bullets, props); at most 5
    int m_iUpgradeUnit = 0;
    std::vector<int> m_arrUpgradeCost;  // exactly MaxLevel cells: the cost of level 1, 2 ...
    int m_iFullStarSkillID = -1;
    int m_iCountPerBuy = 0;  // units in one buy or one pick-up
    std::string m_strName;
};

}  // namespace QDX_DATA_TABLE
