#pragma once
// Stands in for the survival level object until the levels issue builds it: its chapter and level,
// and the first-entry mark its construction sets.
#include "foundation/stores/GameDataMgr.h"

class SurviveModeLevel {
  public:
    SurviveModeLevel(int chapterID, int levelID) : m_iChapterId(chapterID), m_iLevelId(levelID) {
        GameDataMgr::GetInstance()->SaveFirstEnterSurviveMode();
    }

    int m_iChapterId = 0;
    int m_iLevelId = 0;
};
