#pragma once
// The rotating-tiles puzzles: one row per puzzle, numbered 1, 2, 3 ... by difficulty.
#include <vector>

namespace QDX_DATA_TABLE {

class DiceGameDataTable {
  public:
    class DataPerLevel {
      public:
        int m_iDifficulty = 0;
        int m_iDiceCount = 0;
        // Tile values in tile order; the digits from the thousands down are top, right, bottom, left.
        std::vector<int> m_arrDataPerDice;
    };

    static constexpr const char* TABLE_NAME = "DiceGameDataTable";

    DiceGameDataTable();

    // Draws a difficulty from 1 to the row count (always, so the random sequence does not depend on
    // the flag) and takes it when `isNormalLevle`, else difficulty 1. A miss logs
    // "DICE GAME : INVALID DIFFICULTY ID " with the difficulty and gives null.
    const DataPerLevel* GetLevelData(bool isNormalLevle) const;

    int GetCount() const { return static_cast<int>(m_listLevelData.size()); }
    // The row at a position, or null outside the table.
    const DataPerLevel* Item(int index) const;

  private:
    std::vector<DataPerLevel> m_listLevelData;
};

}  // namespace QDX_DATA_TABLE
