#pragma once
// Today's task progress: the daily counters and the levels won today (each under its preference key),
// the claim state of every task row, the display records of the daily-task tab and the daily reset,
// which happens only when the store is built at start-up.
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/stores/DisplayData.h"
#include "foundation/stores/StoredValue.h"
#include "menus/rewards/EuDailyTaskType.h"

class DailyTaskDataTable;
class DailyTaskItem;

class DailyTaskProgressMgr {
  public:
    static constexpr StoredInt KILL_NPC_COUNT = {"DAILYTASK_KillNpcCount", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_MELEEATTACK = {"DAILYTASK_killNPCByMeleeAttack", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_PISTOL = {"DAILYTASK_killNPCByPistol", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_RANGEDATTACK = {"DAILYTASK_killnpcByRangedAttack", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_MOLOTOV = {"DAILYTASK_killnpcByMolotov", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_THROWITEMS = {"DAILYTASK_killNPCByThrowItems", 0, INT_MAX};
    static constexpr StoredInt KILL_NPC_BY_SNEAK = {"DAILYTASK_killNpcBySneak", 0, INT_MAX};
    static constexpr StoredInt USE_MEDIKIT_TIMES = {"DAILYTASK_useMedikitTimes", 0, INT_MAX};
    static constexpr StoredInt NEEDLE_UNLOCK_TIMES = {"DAILYTASK_needUnlockTimes", 0, INT_MAX};
    static constexpr StoredInt GUESS_DATA_TIMES = {"DAILYTASK_guessDataTimes", 0, INT_MAX};
    static constexpr StoredInt PASSWORD_UNLOCK_TIMES = {"DAILYTASK_passwordUnlockTimes", 0, INT_MAX};
    static constexpr StoredInt CLOSE_MONITOR_TIMES = {"DAILYTASK_closeMonitorTimes", 0, INT_MAX};
    static constexpr StoredInt TRIM_THREAD_TIMES = {"DAILYTASK_trimThreadTimes", 0, INT_MAX};
    static constexpr StoredInt ROTATE_DATA_TIMES = {"DAILYTASK_rotateDataTimes", 0, INT_MAX};
    static constexpr std::string_view LAST_REFRESH_TIME = "dailyTaskLastRefreshTime";
    static constexpr std::string_view DAILY_FINISH_LEVEL_DATA = "dailyFinishLevelData";
    static constexpr StoredInt DAILY_TASK_CLAIM_KEY = {"dailytaskClaimKey", -1, 0};  // + row position

    // Loads the table, then resets everything on a new day (or a clock set back past midnight) and
    // flushes, else reads today's values.
    DailyTaskProgressMgr();
    ~DailyTaskProgressMgr();

    // Counters: a setter stores the value and writes its key, without a flush.
    int GetKillNPCCount() const { return m_iKillNpcCount; }
    void SetKillNPCCount(int value) { SetCounter(m_iKillNpcCount, KILL_NPC_COUNT, value); }
    int GetKillNPCCountByMeleeAttack() const { return m_iKillNpcCountByMeleeAttack; }
    void SetKillNPCCountByMeleeAttack(int value) {
        SetCounter(m_iKillNpcCountByMeleeAttack, KILL_NPC_BY_MELEEATTACK, value);
    }
    int GetKillNPCCountByPistol() const { return m_iKillNpcCountByPistol; }
    void SetKillNPCCountByPistol(int value) {
        SetCounter(m_iKillNpcCountByPistol, KILL_NPC_BY_PISTOL, value);
    }
    int GetKillNPCCountByRangedAttack() const { return m_iKillNpcCountByRangedAttack; }
    void SetKillNPCCountByRangedAttack(int value) {
        SetCounter(m_iKillNpcCountByRangedAttack, KILL_NPC_BY_RANGEDATTACK, value);
    }
    int GetKillNPCCountByMolotov() const { return m_iKillNpcCountByMolotov; }
    void SetKillNPCCountByMolotov(int value) {
        SetCounter(m_iKillNpcCountByMolotov, KILL_NPC_BY_MOLOTOV, value);
    }
    int GetKillNPCCountByThrowItems() const { return m_iKillNPCCountByThrowItems; }
    void SetKillNPCCountByThrowItems(int value) {
        SetCounter(m_iKillNPCCountByThrowItems, KILL_NPC_BY_THROWITEMS, value);
    }
    int GetKillNPCCountBySneaking() const { return m_iKillNpcCountBySneak; }
    void SetKillNPCCountBySneaking(int value) {
        SetCounter(m_iKillNpcCountBySneak, KILL_NPC_BY_SNEAK, value);
    }
    int GetUseMedikitTimes() const { return m_iUseMedikitTimes; }
    void SetUseMedikitTimes(int value) { SetCounter(m_iUseMedikitTimes, USE_MEDIKIT_TIMES, value); }
    int GetNeedleUnlockTimes() const { return m_iNeedleUnlockTimes; }
    void SetNeedleUnlockTimes(int value) { SetCounter(m_iNeedleUnlockTimes, NEEDLE_UNLOCK_TIMES, value); }
    int GetGuessDataTimes() const { return m_iGuessDataTimes; }
    void SetGuessDataTimes(int value) { SetCounter(m_iGuessDataTimes, GUESS_DATA_TIMES, value); }
    int GetInputPasswordUnlockTimes() const { return m_iPasswordUnlockTimes; }
    void SetInputPasswordUnlockTimes(int value) {
        SetCounter(m_iPasswordUnlockTimes, PASSWORD_UNLOCK_TIMES, value);
    }
    int GetCloseMonitorTimes() const { return m_iCloseMonotorTimes; }
    void SetCloseMonitorTimes(int value) { SetCounter(m_iCloseMonotorTimes, CLOSE_MONITOR_TIMES, value); }
    int GetTrimThreadTimes() const { return m_iTrimThreadTimes; }
    void SetTrimThreadTimes(int value) { SetCounter(m_iTrimThreadTimes, TRIM_THREAD_TIMES, value); }
    int GetRotateDataGameTimes() const { return m_iRotateDataGameTimes; }
    void SetRotateDataGameTimes(int value) { SetCounter(m_iRotateDataGameTimes, ROTATE_DATA_TIMES, value); }

    // The counter of a type 2 to 15; false for any other type.
    bool GetCounter(EuDailyTaskType type, int& count) const;

    // Appends the story level id and "," and writes the list, without a flush.
    void RecordTodayFinishLevelId(int id);
    // Wins today of level `strLevelId` (compared as text), or of any level when it is empty.
    bool IsFinishLevel(const std::string& strLevelId, int times, std::string& progress) const;

    void CheckProgress();
    // Complete-unclaimed first, then in progress, then claimed, each in table order.
    void SortItems();
    bool IsCouldCaim();
    int GetDisplayCount() const { return static_cast<int>(m_listSortedDisplayIndex.size()); }
    // By shown position; null outside.
    const DailyTaskItem* GetDisplayItemInfo(int displayIndex) const;
    const DisplayData* GetDisplayData(int displayIndex) const;
    // Claims the task at a shown position once: a complete, unclaimed task is marked and its pair
    // granted (and flushed); anything else is refused. The shown order stays.
    bool ClaimReward(int displayIndex);

    void GetDailyTaskData();
    void ResetDailyTaskData();

    std::unique_ptr<DailyTaskDataTable> m_oDailyTaskTable;
    std::string m_strDailyFinishLevelData;
    std::vector<std::string> m_arrDailyTaskClaimKey;
    std::vector<int> m_arrDailyTaskClaim;  // -1 not claimed, 0 claimed
    std::vector<int> m_listDisplayIndex;   // row position of each display record
    std::vector<DisplayData> m_listDisplayData;
    std::vector<int> m_listSortedDisplayIndex;  // display records in the order shown

  private:
    static void SetCounter(int& field, const StoredInt& key, int value);
    int* SortedRecord(int displayIndex);
    const int* SortedRecord(int displayIndex) const;

    int m_iKillNpcCount = 0;
    int m_iKillNpcCountByMeleeAttack = 0;
    int m_iKillNpcCountByPistol = 0;
    int m_iKillNpcCountByRangedAttack = 0;
    int m_iKillNpcCountByMolotov = 0;
    int m_iKillNPCCountByThrowItems = 0;
    int m_iKillNpcCountBySneak = 0;
    int m_iUseMedikitTimes = 0;
    int m_iNeedleUnlockTimes = 0;
    int m_iGuessDataTimes = 0;
    int m_iPasswordUnlockTimes = 0;
    int m_iCloseMonotorTimes = 0;
    int m_iTrimThreadTimes = 0;
    int m_iRotateDataGameTimes = 0;
};
