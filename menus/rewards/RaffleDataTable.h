#pragma once
// The raffle's prize table: ten rows per prize set (sets 1 to 3 for dollar draws, 4 to 6 for gold-bar
// draws), each with its weights, its frame and up to three reward pairs, later ones the fallbacks.
#include <array>
#include <string>
#include <vector>

class RaffleDataTable {
  public:
    class RaffleItemData {
      public:
        int m_iId = 0;
        int m_iRaffleGroupId = 0;
        std::string m_strRewardLevel;  // "S" marks the set's top prize
        int m_iBGFrameType = 0;
        int m_iPayRaffleRate = 0;              // weight in a paid draw
        int m_iFreeRaffleRate = 0;             // weight in the free dollar draw
        std::array<int, 3> m_arrRewardType{};  // pairs not given stay 0
        std::array<int, 3> m_arrRewardCount{};
    };
    using Group = std::array<const RaffleItemData*, 10>;

    static constexpr const char* TABLE_NAME = "RaffleTable";
    static constexpr int GROUP_SIZE = 10;

    RaffleDataTable();

    int GetCount() const { return static_cast<int>(_listRaffleData.size()); }
    // The row at a position, or null outside the table.
    const RaffleItemData* Item(int index) const {
        return index >= 0 && index < GetCount() ? &_listRaffleData[index] : nullptr;
    }
    // The first ten rows of a set in table order; missing rows stay null.
    Group GetGroupItem(int groupId) const;
    // A dollar set, 1 to 3, and a gold-bar set, 4 to 6, drawn uniformly.
    static int RandomDollarRaffleGroup();
    static int RandomDiamondRaffleGroupItem();

  private:
    std::vector<RaffleItemData> _listRaffleData;
};
