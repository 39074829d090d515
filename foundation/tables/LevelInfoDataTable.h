#pragma once
// The level-info table: row 0 is the survival mode, row n story level n (time limit, picture,
// win rewards and the reward pools of the four loot cards).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QDX_DATA_TABLE {

class LevelInfoDataTable {
  public:
    // One reward cell: parallel (type, count) pairs; a type is a reward type or an item id.
    class SubRaffleData {
      public:
        std::vector<int> m_arrType;
        std::vector<int> m_arrCount;
    };

    class LevelData {
      public:
        LevelData() = default;
        std::string ToString() const { return {}; }

        int m_iID = 0;
        int m_iLimitTime = 0;  // seconds
        int m_iSceneCount = 0;
        int m_iSceneTextureId = 0;  // "null" in the table leaves 0
        int m_iFirstWinRewardBanknoteCount = 0;
        int m_iFirstWinRewardExp = 0;
        int m_iRepeatRewardBanknoteCount = 0;
        int m_iRepeatRewardExp = 0;
        // Cell k serves the card turned for 5 x k gold bars; an empty cell is null.
        std::array<std::unique_ptr<SubRaffleData>, 4> m_arrFirstWinRaffleData;
        std::array<std::unique_ptr<SubRaffleData>, 4> m_arrRepeatWinRaffleData;
    };

    static constexpr const char* TABLE_NAME = "LevelInfoTable";

    LevelInfoDataTable();

    int GetCount() const { return static_cast<int>(_listLevelData.size()); }
    // The row at that index, or null (without a message) outside the table.
    const LevelData* Item(int index) const;

    // One cell's text cut at ':' and ',' alike into type, count, type, count ...; null for an empty
    // text. A piece that is not an integer gives null and clears *ok.
    static std::unique_ptr<SubRaffleData> SplitRaffleData(std::string_view strData, bool* ok = nullptr);

  private:
    std::vector<LevelData> _listLevelData;
};

}  // namespace QDX_DATA_TABLE
