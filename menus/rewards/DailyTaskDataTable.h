#pragma once
// The daily-task table: one task per row, its counter, target and reward pair.
#include <string>
#include <vector>

#include "menus/rewards/EuDailyTaskType.h"

class DailyTaskProgressMgr;

class DailyTaskItem {
  public:
    // "count/target" with the count capped at the target, and whether the target is reached; an
    // unknown type gives an empty text and never completes.
    void UpdateAchieveProgress(const DailyTaskProgressMgr& oDailyData, std::string& achieveProgress,
                               bool& canClaim) const;

    int m_iID = 0;  // 1 to n in row order
    int m_iPreviousItemID = 0;
    std::string m_strName;
    std::string m_strDescrible;
    EuDailyTaskType m_euAchievementType = EuDailyTaskType::eu_complete_level;
    std::string m_strTargetID;  // type 1: the story level id, empty for any level
    int m_iTargetCount = 0;
    int m_iRewardType = 0;  // 6: the item in m_iRewardEquipId
    int m_iRewardCount = 0;
    int m_iRewardEquipId = -1;
};

class DailyTaskDataTable {
  public:
    static constexpr const char* TABLE_NAME = "DailyTaskTable";
    // The reward type that stands for the row's own equipment id.
    static constexpr int REWARD_TYPE_EQUIP = 6;

    DailyTaskDataTable();

    int GetCount() const { return static_cast<int>(_listItems.size()); }
    // The row at a position, or null at or past the end.
    const DailyTaskItem* Item(int index) const;

  private:
    std::vector<DailyTaskItem> _listItems;
};
