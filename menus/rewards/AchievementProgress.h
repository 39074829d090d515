#pragma once
// The achievement claims (each under its preference key, never reset) and the display records of the
// achievement tab: one per chain, showing its current link; a claim moves the record to the next link.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/stores/DisplayData.h"
#include "foundation/stores/StoredValue.h"

namespace QDX_DATA_TABLE {
class AchievementDataTable;
class AchievementItem;
}  // namespace QDX_DATA_TABLE

class AchievementProgress {
  public:
    static constexpr StoredInt ACHIEVEMENT_CLAIM_KEY = {"AchievementClaim", -1, 0};  // + row position

    AchievementProgress();
    ~AchievementProgress();

    // Whether the row of an id (1-based) is claimed.
    bool IsEndClaim(int id) const;
    void CheckProgress();
    // Complete-unclaimed first, then in progress, then claimed, each in display-record order.
    void SortAchievementItems();
    bool IsCouldCaim();
    int GetDisplayCount() const { return static_cast<int>(m_listSortedDisplayIndex.size()); }
    // By shown position; null outside.
    const QDX_DATA_TABLE::AchievementItem* GetAchievementDisplayInfo(int displayIndex) const;
    const DisplayData* GetAchievementDisplayData(int displayIndex) const;
    // Claims the link at a shown position once: a complete, unclaimed link is marked, its pair granted
    // and the record moved to the next link; anything else is refused. The shown order stays.
    bool ClaimReward(int displayIndex);

    std::unique_ptr<QDX_DATA_TABLE::AchievementDataTable> m_oAchievementDataTable;
    std::vector<int> m_arrAchievementClaim;  // -1 not claimed, 0 claimed
    std::vector<std::string> m_arrAchievementClaimKey;
    std::vector<int> m_listAchievementDisplayIndex;  // row position shown by each display record
    std::vector<DisplayData> m_listDisplayAchievementData;
    std::vector<int> m_listSortedDisplayIndex;  // display records in the order shown

  private:
    const int* SortedRecord(int displayIndex) const;
    void UpdateRecord(int record);
};
