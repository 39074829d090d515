/*
 * Holds one day's task progress in memory, with every change also written to preferences, and
 * serves it to the daily-task list. The constructor decides between a fresh day and a continued
 * one, then builds one display record per table row. Setters and level wins change the counts at
 * once, but the display records follow only when CheckProgress runs, directly or through SortItems
 * or IsCouldCaim. Shown positions go through the sorted list to a record and from there to a table
 * row.
 */
#include "menus/rewards/DailyTaskProgressMgr.h"

#include <algorithm>
#include <optional>

#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataStatics.h"
#include "foundation/stores/StoredTime.h"
#include "foundation/tables/TextTable.h"
#include "menus/rewards/DailyTaskDataTable.h"
#include "menus/rewards/SignInUI.h"

using engine::Prefs;

namespace {

// Ties a counter to its preference key. The load and reset loops match these entries to member
// fields purely by position.
struct CounterSlot {
    EuDailyTaskType type;
    StoredInt key;
};

// Types 2 to 15 in order; the field of each is found by GetCounter's switch.
constexpr CounterSlot COUNTERS[] = {
    {EuDailyTaskType::eu_kill_npc, DailyTaskProgressMgr::KILL_NPC_COUNT},
    {EuDailyTaskType::eu_kill_npc_by_meleeattack, DailyTaskProgressMgr::KILL_NPC_BY_MELEEATTACK},
    {EuDailyTaskType::eu_kill_npc_by_pistol, DailyTaskProgressMgr::KILL_NPC_BY_PISTOL},
    {EuDailyTaskType::eu_kill_npc_by_rangedattack, DailyTaskProgressMgr::KILL_NPC_BY_RANGEDATTACK},
    {EuDailyTaskType::eu_kill_npc_by_molotov, DailyTaskProgressMgr::KILL_NPC_BY_MOLOTOV},
    {EuDailyTaskType::eu_kill_npc_by_throwitems, DailyTaskProgressMgr::KILL_NPC_BY_THROWITEMS},
    {EuDailyTaskType::eu_kill_npc_by_sneak, DailyTaskProgressMgr::KILL_NPC_BY_SNEAK},
    {EuDailyTaskType::eu_use_medikit_times, DailyTaskProgressMgr::USE_MEDIKIT_TIMES},
    {EuDailyTaskType::eu_open_needleunlock_times, DailyTaskProgressMgr::NEEDLE_UNLOCK_TIMES},
    {EuDailyTaskType::eu_open_guessdata_times, DailyTaskProgressMgr::GUESS_DATA_TIMES},
    {EuDailyTaskType::eu_open_electrical_lock_times, DailyTaskProgressMgr::PASSWORD_UNLOCK_TIMES},
    {EuDailyTaskType::eu_successful_close_monitor_times, DailyTaskProgressMgr::CLOSE_MONITOR_TIMES},
    {EuDailyTaskType::eu_successful_trim_thread_times, DailyTaskProgressMgr::TRIM_THREAD_TIMES},
    {EuDailyTaskType::eu_complete_rotate_data_game_times, DailyTaskProgressMgr::ROTATE_DATA_TIMES},
};

// Text that can't be read as seconds is logged and becomes 0, the same value a missing key yields,
// so both cases take the same path through the day check.
int64_t ParseSeconds(const std::string& text) {
    if (std::optional<int64_t> value = ReadStoredSeconds(text)) return *value;
    engine::Log::Error("bad preference " + std::string(DailyTaskProgressMgr::LAST_REFRESH_TIME) + " \"" +
                       engine::TextExcerpt(text) + "\", read as 0");
    return 0;
}

}  // namespace

// The stored time and the current one are compared once, and the result steers everything after
// it: counters, win list and claim keys are either all reset or all read back. Without a reset the
// stored time isn't touched, so it keeps the moment of the last reset.
DailyTaskProgressMgr::DailyTaskProgressMgr() : m_oDailyTaskTable(std::make_unique<DailyTaskDataTable>()) {
    const int n = m_oDailyTaskTable->GetCount();
    m_arrDailyTaskClaimKey.assign(n, {});
    m_arrDailyTaskClaim.assign(n, -1);
    const int64_t last = ParseSeconds(Prefs::GetString(LAST_REFRESH_TIME, "0"));
    const int64_t now = Platform::GetServerTime(false);
    const bool reset = GameDataStatics::IntervalDay(last, now) != 0;
    if (reset) {
        Prefs::SetString(LAST_REFRESH_TIME, std::to_string(now));
        ResetDailyTaskData();
    } else {
        GetDailyTaskData();
    }
    for (int i = 0; i < n; ++i) {
        m_arrDailyTaskClaimKey[i] = std::string(DAILY_TASK_CLAIM_KEY) + std::to_string(i);
        if (reset) {
            // Only the preference needs writing here, because the claim array was already filled
            // with -1 above.
            Prefs::SetInt(m_arrDailyTaskClaimKey[i], -1);
        } else {
            m_arrDailyTaskClaim[i] = DAILY_TASK_CLAIM_KEY.ReadKey(m_arrDailyTaskClaimKey[i], -1);
        }
    }
    // One flush after the loop covers the new time, the counters, the win list and all claim keys;
    // the other branch has written nothing.
    if (reset) Prefs::SaveInBackground();
    // Each task gets its own record, so record and row numbers are equal here. The shown order
    // starts as table order, and progress texts aren't filled in until CheckProgress runs.
    for (int i = 0; i < n; ++i) {
        m_listDisplayIndex.push_back(i);
        m_listDisplayData.emplace_back();
        m_listSortedDisplayIndex.push_back(i);
    }
}

DailyTaskProgressMgr::~DailyTaskProgressMgr() = default;

// The clamped value goes to both the field and the preference, so memory and storage agree even
// when the caller passes a value out of range.
void DailyTaskProgressMgr::SetCounter(int& field, const StoredInt& key, int value) {
    field = key.Clamp(value);
    Prefs::SetInt(key, field);
}

// On false, count is left as it was, so callers must test the result before using it. A new
// counter type needs a case here as well as an entry in COUNTERS and in both field lists below.
bool DailyTaskProgressMgr::GetCounter(EuDailyTaskType type, int& count) const {
    switch (type) {
        case EuDailyTaskType::eu_kill_npc:
            count = m_iKillNpcCount;
            return true;
        case EuDailyTaskType::eu_kill_npc_by_meleeattack:
            count = m_iKillNpcCountByMeleeAttack;
            return true;
        case EuDailyTaskType::eu_kill_npc_by_pistol:
            count = m_iKillNpcCountByPistol;
            return true;
        case EuDailyTaskType::eu_kill_npc_by_rangedattack:
            count = m_iKillNpcCountByRangedAttack;
            return true;
        case EuDailyTaskType::eu_kill_npc_by_molotov:
            count = m_iKillNpcCountByMolotov;
            return true;
        case EuDailyTaskType::eu_kill_npc_by_throwitems:
            count = m_iKillNPCCountByThrowItems;
            return true;
        case EuDailyTaskType::eu_kill_npc_by_sneak:
            count = m_iKillNpcCountBySneak;
            return true;
        case EuDailyTaskType::eu_use_medikit_times:
            count = m_iUseMedikitTimes;
            return true;
        case EuDailyTaskType::eu_open_needleunlock_times:
            count = m_iNeedleUnlockTimes;
            return true;
        case EuDailyTaskType::eu_open_guessdata_times:
            count = m_iGuessDataTimes;
            return true;
        case EuDailyTaskType::eu_open_electrical_lock_times:
            count = m_iPasswordUnlockTimes;
            return true;
        case EuDailyTaskType::eu_successful_close_monitor_times:
            count = m_iCloseMonotorTimes;
            return true;
        case EuDailyTaskType::eu_successful_trim_thread_times:
            count = m_iTrimThreadTimes;
            return true;
        case EuDailyTaskType::eu_complete_rotate_data_game_times:
            count = m_iRotateDataGameTimes;
            return true;
        default:
            return false;
    }
}

// The order of these pointers must be that of COUNTERS, since entry i is read into field i;
// swapping two would load, for example, pistol kills into the melee counter. A counter with no
// stored value starts at 0.
void DailyTaskProgressMgr::GetDailyTaskData() {
    int* fields[] = {&m_iKillNpcCount,          &m_iKillNpcCountByMeleeAttack,
                     &m_iKillNpcCountByPistol,  &m_iKillNpcCountByRangedAttack,
                     &m_iKillNpcCountByMolotov, &m_iKillNPCCountByThrowItems,
                     &m_iKillNpcCountBySneak,   &m_iUseMedikitTimes,
                     &m_iNeedleUnlockTimes,     &m_iGuessDataTimes,
                     &m_iPasswordUnlockTimes,   &m_iCloseMonotorTimes,
                     &m_iTrimThreadTimes,       &m_iRotateDataGameTimes};
    for (size_t i = 0; i < std::size(COUNTERS); ++i) *fields[i] = COUNTERS[i].key.Read(0);
    m_strDailyFinishLevelData = Prefs::GetString(DAILY_FINISH_LEVEL_DATA, "");
}

// Uses the same position pairing as GetDailyTaskData, so both lists must change together. Going
// through SetCounter clears the field and its key in one step; the flush is left to the caller.
void DailyTaskProgressMgr::ResetDailyTaskData() {
    int* fields[] = {&m_iKillNpcCount,          &m_iKillNpcCountByMeleeAttack,
                     &m_iKillNpcCountByPistol,  &m_iKillNpcCountByRangedAttack,
                     &m_iKillNpcCountByMolotov, &m_iKillNPCCountByThrowItems,
                     &m_iKillNpcCountBySneak,   &m_iUseMedikitTimes,
                     &m_iNeedleUnlockTimes,     &m_iGuessDataTimes,
                     &m_iPasswordUnlockTimes,   &m_iCloseMonotorTimes,
                     &m_iTrimThreadTimes,       &m_iRotateDataGameTimes};
    for (size_t i = 0; i < std::size(COUNTERS); ++i) SetCounter(*fields[i], COUNTERS[i].key, 0);
    m_strDailyFinishLevelData.clear();
    Prefs::SetString(DAILY_FINISH_LEVEL_DATA, m_strDailyFinishLevelData);
}

// Every win is appended, repeats included, because IsFinishLevel counts entries: wins of 3, 12 and
// 3 give "3,12,3,".
void DailyTaskProgressMgr::RecordTodayFinishLevelId(int id) {
    m_strDailyFinishLevelData += std::to_string(id) + ",";
    Prefs::SetString(DAILY_FINISH_LEVEL_DATA, m_strDailyFinishLevelData);
}

// With "3,12,3," stored, level "3" has two wins and an empty id has three. For times 2 both show
// "2/2" and return true, as the text is capped but the comparison is not.
bool DailyTaskProgressMgr::IsFinishLevel(const std::string& strLevelId, int times,
                                         std::string& progress) const {
    int count = 0;
    for (std::string_view entry : QDX_DATA_TABLE::TextTable::Split(m_strDailyFinishLevelData, ',')) {
        // Whole entries are compared, so "1" doesn't match "12". An empty piece, such as one after
        // the closing comma, isn't taken for a win.
        if (strLevelId.empty() ? !entry.empty() : entry == strLevelId) ++count;
    }
    progress = std::to_string(std::min(count, times)) + "/" + std::to_string(times);
    return count >= times;
}

// Recomputes each record from the claim array and the live counts. If the table has no such row,
// the progress text and claimable flag stay as they were.
void DailyTaskProgressMgr::CheckProgress() {
    for (size_t p = 0; p < m_listDisplayData.size(); ++p) {
        const int row = m_listDisplayIndex[p];
        DisplayData& record = m_listDisplayData[p];
        record.m_bEndClaim = m_arrDailyTaskClaim[row] == 0;
        if (const DailyTaskItem* item = m_oDailyTaskTable->Item(row))
            item->UpdateAchieveProgress(*this, record.pregressDesc, record.m_bCanClaim);
    }
}

// Refreshes first, as the passes rely on current flags. Every record meets exactly one of the
// three tests, so the list keeps its length. If records 0 to 3 are in progress, claimed, complete
// and in progress, the order becomes 2, 0, 3, 1.
void DailyTaskProgressMgr::SortItems() {
    CheckProgress();
    m_listSortedDisplayIndex.clear();
    const int n = static_cast<int>(m_listDisplayData.size());
    auto pass = [&](auto keep) {
        for (int p = 0; p < n; ++p)
            if (keep(m_listDisplayData[p])) m_listSortedDisplayIndex.push_back(p);
    };
    pass([](const DisplayData& d) { return d.m_bCanClaim && !d.m_bEndClaim; });
    pass([](const DisplayData& d) { return !d.m_bCanClaim && !d.m_bEndClaim; });
    pass([](const DisplayData& d) { return d.m_bEndClaim; });
}

// Brings the records up to date without rebuilding the shown order, so it can be asked while the
// list is on screen.
bool DailyTaskProgressMgr::IsCouldCaim() {
    CheckProgress();
    return std::any_of(m_listDisplayData.begin(), m_listDisplayData.end(),
                       [](const DisplayData& d) { return d.m_bCanClaim && !d.m_bEndClaim; });
}

// Translates a shown position into a record number; the pointer leads into the sorted list, which
// the next SortItems rebuilds.
const int* DailyTaskProgressMgr::SortedRecord(int displayIndex) const {
    if (displayIndex < 0 || displayIndex >= GetDisplayCount()) return nullptr;
    return &m_listSortedDisplayIndex[displayIndex];
}

int* DailyTaskProgressMgr::SortedRecord(int displayIndex) {
    if (displayIndex < 0 || displayIndex >= GetDisplayCount()) return nullptr;
    return &m_listSortedDisplayIndex[displayIndex];
}

const DailyTaskItem* DailyTaskProgressMgr::GetDisplayItemInfo(int displayIndex) const {
    const int* p = SortedRecord(displayIndex);
    // Two lookups: shown position to record, then record to table row. If the sorted list starts
    // with 2, position 0 gives the task of record 2.
    return p ? m_oDailyTaskTable->Item(m_listDisplayIndex[*p]) : nullptr;
}

const DisplayData* DailyTaskProgressMgr::GetDisplayData(int displayIndex) const {
    const int* p = SortedRecord(displayIndex);
    return p ? &m_listDisplayData[*p] : nullptr;
}

// Works on the record behind the shown position and checks position, row and id before changing
// anything, so a false result leaves claims and rewards untouched.
bool DailyTaskProgressMgr::ClaimReward(int displayIndex) {
    const int* p = SortedRecord(displayIndex);
    if (!p) return false;
    DisplayData& record = m_listDisplayData[*p];
    const DailyTaskItem* item = m_oDailyTaskTable->Item(m_listDisplayIndex[*p]);
    if (!item) return false;
    // Ids are 1 to n; one at an int's limit names no row either.
    if (item->m_iID < 1 || item->m_iID > static_cast<int>(m_arrDailyTaskClaim.size())) {
        engine::Log::Error("daily task id out of the table " + std::to_string(item->m_iID));
        return false;
    }
    // Claim arrays are indexed by row position while ids start at 1, so id 4 uses element 3 and
    // the key ending in 3.
    const int claimIndex = item->m_iID - 1;
    m_arrDailyTaskClaim[claimIndex] = 0;
    Prefs::SetInt(m_arrDailyTaskClaimKey[claimIndex], 0);
    // For reward type 6 the row's equipment id is passed on as the type, so a row with equipment
    // id 23 grants type 23; other types go through unchanged.
    const int type = item->m_iRewardType == DailyTaskDataTable::REWARD_TYPE_EQUIP ? item->m_iRewardEquipId
                                                                                  : item->m_iRewardType;
    SignInUI::SaveRewardData(type, item->m_iRewardCount, false);
    // Sets the flag directly, so GetDisplayData reports the claim without a new CheckProgress. The
    // task moves to the claimed group at the next SortItems.
    record.m_bEndClaim = true;
    return true;
}
