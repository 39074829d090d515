#pragma once
// Stands in for the daily-task store until the reward-centre issue builds it: today's list of won story
// levels, which the progress store appends to.
#include <string>
#include <string_view>

#include "engine/core/Prefs.h"

class DailyTaskProgressMgr {
  public:
    static constexpr std::string_view DAILY_FINISH_LEVEL_DATA = "dailyFinishLevelData";

    DailyTaskProgressMgr() : m_strDailyFinishLevelData(engine::Prefs::GetString(DAILY_FINISH_LEVEL_DATA)) {}

    // Appends the story level id and "," and writes the list, without a flush.
    void RecordTodayFinishLevelId(int id) {
        m_strDailyFinishLevelData += std::to_string(id) + ",";
        engine::Prefs::SetString(DAILY_FINISH_LEVEL_DATA, m_strDailyFinishLevelData);
    }

    std::string m_strDailyFinishLevelData;
};
