#pragma once
// The achievement table: lifetime goals in chains of consecutive rows, each link naming the one before.
#include <string>
#include <vector>

#include "menus/rewards/EuAchievementType.h"

class AchievementProgress;

namespace QDX_DATA_TABLE {

class AchievementItem {
  public:
    // "value/target" with the value capped at the target, from the player's lifetime values; an
    // unknown type gives an empty text and never completes.
    void UpdateAchieveProgress(std::string& progress, bool& canClaim) const;

    int m_iID = 0;               // 1 to n in row order
    int m_iPreviousItemID = -1;  // -1 for a first link
    std::string m_strName;
    std::string m_strDescrible;
    EuAchievementType m_euAchievementType = EuAchievementType::eu_complete_level;
    std::string m_strTargetID;  // type 1: story level id (empty: all); type 17: the star level
    int m_iTargetCount = 0;
    int m_iRewardType = 0;
    int m_iRewardCount = 0;
};

class AchievementDataTable {
  public:
    static constexpr const char* TABLE_NAME = "AchievementDataTable";

    AchievementDataTable();

    int GetCount() const { return static_cast<int>(_listItems.size()); }
    // The row at a position, or null at or past the end.
    const AchievementItem* Item(int index) const;
    // Whether the row at a position is the one its chain shows: a chain of one always; else its
    // first unclaimed link, or its last link once every link is claimed.
    bool IsDisplayItem(int position, const AchievementProgress& store) const;
    // Whether some row names `id` as its previous link.
    bool IsExistSubItem(int id) const;

  private:
    std::vector<AchievementItem> _listItems;
};

}  // namespace QDX_DATA_TABLE
