#pragma once
// The display record of one catalogue row on the equipment screen, and the screen's tabs and sub-tabs.
#include <string>

// Tabs 1 to 3 equal the catalogue's equipment type.
enum class EuTabType : int { eu_weapon = 1, eu_armors = 2, eu_item = 3, eu_stats = 4, eu_null = 5 };
// Sub-tabs 1 to 3 equal the catalogue's tab id (the loadout slot + 1).
enum class EuSecTabType : int {
    eu_sec_tab1 = 1,
    eu_sec_tab2 = 2,
    eu_sec_tab3 = 3,
    eu_sec_tab4 = 4,
    eu_all = 5
};

struct EquipItemUIData {
    int m_iStarCount = -1;  // owned level; -1 when not owned or without levels
    bool m_bMaxLevel = false;
    std::string m_strUnitSpriteName;  // currency icon of the shown price
    int m_iPrice = 0;
    bool m_bUpgrade = false;  // levelled and owned
    bool m_bUnlock = false;   // levelled and not owned yet (the lock shows)
    bool m_bEquipped = false;
    std::string m_strIconName;
    std::string m_strEquipName;
    EuTabType m_euTabType = EuTabType::eu_null;
    EuSecTabType m_euSecTabType = EuSecTabType::eu_all;
    bool m_bShowOwnCount = false;  // stackable: shows its owned count
    int m_iOwnCount = -1;
};
