/*
 * Reads the daily tasks from a text table and works out how far a task has come. An item holds
 * only its goal and reward; the day's counts come from the DailyTaskProgressMgr passed in.
 */
#include "menus/rewards/DailyTaskDataTable.h"

#include <algorithm>

#include "foundation/tables/TextTable.h"
#include "menus/rewards/DailyTaskProgressMgr.h"

using QDX_DATA_TABLE::TextTable;

DailyTaskDataTable::DailyTaskDataTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        DailyTaskItem r;
        int type = 0;
        // Columns 0 to 9 are read, hence ten. A failed check returns before the push, so no
        // half-read task enters the list.
        bool ok = row.Need(10) && row.Int(0, r.m_iID) && row.Int(1, r.m_iPreviousItemID) &&
                  row.Int(4, type) && row.Int(6, r.m_iTargetCount) && row.Int(7, r.m_iRewardType) &&
                  row.IntOr(8, -1, r.m_iRewardEquipId) && row.Int(9, r.m_iRewardCount);
        if (!ok) return false;
        r.m_euAchievementType = static_cast<EuDailyTaskType>(type);
        r.m_strName = row.Text(2);
        r.m_strDescrible = row.Text(3);
        r.m_strTargetID = row.Text(5);
        _listItems.push_back(std::move(r));
        return true;
    });
}

const DailyTaskItem* DailyTaskDataTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &_listItems[index];
}

void DailyTaskItem::UpdateAchieveProgress(const DailyTaskProgressMgr& oDailyData,
                                          std::string& achieveProgress, bool& canClaim) const {
    int count = 0;
    // Level wins are counted from a list of ids, so GetCounter has no case for this type.
    if (m_euAchievementType == EuDailyTaskType::eu_complete_level) {
        canClaim = oDailyData.IsFinishLevel(m_strTargetID, m_iTargetCount, achieveProgress);
        return;
    }
    if (!oDailyData.GetCounter(m_euAchievementType, count)) {
        achieveProgress.clear();
        canClaim = false;
        return;
    }
    // Completion uses the uncapped count: 7 with a target of 5 is complete and shows "5/5", while
    // 3 shows "3/5".
    canClaim = count >= m_iTargetCount;
    achieveProgress = std::to_string(std::min(count, m_iTargetCount)) + "/" + std::to_string(m_iTargetCount);
}
