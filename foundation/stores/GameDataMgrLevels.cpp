// The progress store's level results, per-level counters, level objects and survival group memory.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "foundation/common/Saturating.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "menus/levelselect/SelectLevelUI.h"
#include "menus/rewards/DailyTaskProgressMgr.h"

using engine::Prefs;

namespace {

// Indexes start at 0 while level ids start at 1, so callers holding an id must subtract 1 first.
bool IsLevelIndex(int levelIndex) {
    return levelIndex >= 0 && levelIndex < GameDataMgr::MAX_LEVEL_ITEM;
}

}  // namespace

// Builds each level's preference keys once and loads its counters. The save methods below reuse
// these keys, so this must run before them.
void GameDataMgr::InitLevelData() {
    for (int i = 0; i < MAX_LEVEL_ITEM; ++i) {
        const std::string index = std::to_string(i);
        m_arrLevelFirstEnterKey[i] = std::string(LEVEL_FIRST_ENTER) + index;
        m_arrLevelFailTimesKey[i] = std::string(LEVEL_FAIL_TIMES) + index;
        m_arrLevelSuccessTimesKey[i] = std::string(LEVEL_SUCCESS_TIMES) + index;
        m_arrLevelFirstEnterFlag[i] = LEVEL_FIRST_ENTER.ReadKey(m_arrLevelFirstEnterKey[i], 0);
        m_arrLevelFailTimes[i] = LEVEL_FAIL_TIMES.ReadKey(m_arrLevelFailTimesKey[i], 0);
        m_arrLevelSuccessTimes[i] = LEVEL_SUCCESS_TIMES.ReadKey(m_arrLevelSuccessTimesKey[i], 0);
    }
    m_iSurviveModeSuccessTimes = SURVIVE_MODE_SUCCESS_TIMES.Read(0);
}

// The flag is really a count of entries, raised by SaveEnterTimes, so ask this before recording
// the entry. An index out of range answers false.
bool GameDataMgr::IsFirstEnter(int levelIndex) const {
    return IsLevelIndex(levelIndex) && m_arrLevelFirstEnterFlag[levelIndex] == 0;
}

bool GameDataMgr::IsFirstFail(int levelIndex) const {
    return IsLevelIndex(levelIndex) && m_arrLevelFailTimes[levelIndex] == 0;
}

bool GameDataMgr::IsFirstWin(int levelIndex) const {
    return IsLevelIndex(levelIndex) && m_arrLevelSuccessTimes[levelIndex] == 0;
}

void GameDataMgr::SaveEnterTimes(int levelIndex) {
    if (!IsLevelIndex(levelIndex)) return;
    int& times = m_arrLevelFirstEnterFlag[levelIndex];
    times = AddSaturating(times, 1);
    Prefs::SetInt(m_arrLevelFirstEnterKey[levelIndex], times);
}

void GameDataMgr::SaveLevelFailTimes(int levelIndex) {
    if (!IsLevelIndex(levelIndex)) return;
    int& times = m_arrLevelFailTimes[levelIndex];
    times = AddSaturating(times, 1);
    Prefs::SetInt(m_arrLevelFailTimesKey[levelIndex], times);
}

// Books a win. Index -1 stands for survival mode, which only raises its own counter: the
// experience and dollars passed in are not paid out there.
void GameDataMgr::SaveLevelData(int levelIndex, int getExp, int getDollar) {
    if (levelIndex == -1) {
        m_iSurviveModeSuccessTimes = AddSaturating(m_iSurviveModeSuccessTimes, 1);
        Prefs::SetInt(SURVIVE_MODE_SUCCESS_TIMES, m_iSurviveModeSuccessTimes);
        return;
    }
    if (!IsLevelIndex(levelIndex)) return;
    int& wins = m_arrLevelSuccessTimes[levelIndex];
    wins = AddSaturating(wins, 1);
    Prefs::SetInt(m_arrLevelSuccessTimesKey[levelIndex], wins);
    SetDollar(AddSaturating(m_iDollar, getDollar));
    SetPlayerExp(AddSaturating(m_iPlayerExp, getExp));
    const int levelId = levelIndex + 1;
    if (m_oDailyTaskMgr) m_oDailyTaskMgr->RecordTodayFinishLevelId(levelId);
    // Replaying an earlier level leaves the unlock mark alone. Winning index 4 with the mark at 4
    // moves it to 5 and selects level 6; after the last level there is no next one, so the
    // selection stays.
    if (m_iUnlockLevelId < levelId) {
        m_iUnlockLevelId = levelId;
        Prefs::SetInt(UNLOCK_LEVEL_ID, m_iUnlockLevelId);
        if (m_iUnlockLevelId + 1 <= MAX_LEVEL_ITEM)
            SelectLevelUI::g_iCurSelectedLevelId = m_iUnlockLevelId + 1;
    }
    Prefs::SaveInBackground();
}

// An empty id adds up the wins of all story levels; otherwise the text must be a level id counted
// from 1. A bad id is logged and counts as 0 wins.
bool GameDataMgr::IsFinishLevel(const std::string& strLevelId, int times, std::string& progress) const {
    int count = 0;
    if (strLevelId.empty()) {
        for (int wins : m_arrLevelSuccessTimes) count = AddSaturating(count, wins);
    } else {
        int levelId = 0;
        if (engine::Mathf::ParseInt(strLevelId, levelId) && levelId >= 1 && IsLevelIndex(levelId - 1)) {
            count = m_arrLevelSuccessTimes[levelId - 1];
        } else {
            engine::Log::Error("not a story level id " + strLevelId);
        }
    }
    // The shown count is capped at the goal, so 7 wins towards 5 read "5/5".
    progress = std::to_string(std::min(count, times)) + "/" + std::to_string(times);
    return count >= times;
}

void GameDataMgr::Restart() {
    if (!m_oNormalModeLevel) return;
    // Taken from the old level before it is replaced. The id counts from 1 and the constructor
    // wants an index, hence the - 1.
    const int levelIndex = m_oNormalModeLevel->m_iLevelId - 1;
    m_oNormalModeLevel = std::make_unique<NormalModeLevel>(levelIndex);
}

void GameDataMgr::ReadSurviveModeData(int chapterID, int levelID) {
    m_oSurviveModeLevel = std::make_unique<SurviveModeLevel>(chapterID, levelID);
}

// Kept in memory per scene and not written to the preferences. The time must be on the
// realtimeSinceStartup clock, which the getter below compares it with.
void GameDataMgr::SaveSurviveModeNPCGroupData(EuScene scene, const std::string& groupName, float rebornTime) {
    _dictSurviveModeData[scene].push_back({groupName, rebornTime});
}

// Hands out a remembered time once: the entry is removed, and a group without one gives -1. With
// 120 saved, a call at second 90 returns 120, the moment itself and not the 30 seconds left, while
// a call at 130 returns 0.
float GameDataMgr::GetSurviveModeNPCGroupRebornTime(EuScene scene, const std::string& groupName) {
    auto found = _dictSurviveModeData.find(scene);
    if (found == _dictSurviveModeData.end()) return -1;
    auto& nodes = found->second;
    auto node = std::find_if(nodes.begin(), nodes.end(),
                             [&](const SurviveModeDataNode& n) { return n.m_strGroupName == groupName; });
    if (node == nodes.end()) return -1;
    // Copied first because erase invalidates the iterator.
    const float rebornTime = node->m_fRebornTime;
    nodes.erase(node);
    return engine::Time::realtimeSinceStartup() >= rebornTime ? 0.0f : rebornTime;
}
