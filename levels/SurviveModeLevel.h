#pragma once
// The survival level: no tasks and no clock; a random scene of the survival layout and a random born
// point in it, and the evil value that every kill raises.
#include "characters/entity/EuCharacter.h"
#include "levels/level/BaseLevel.h"

class SurviveModeLevel : public BaseLevel {
  public:
    SurviveModeLevel(int chapterID, int levelID);

    void UpdateLevelData(bool /*isDecreaseTime*/) override {}
    // 10 for a policeman, 5 for anyone else.
    void UpdateEvilValue(EuCharacter character);
    void ResetData() { m_iEvilValue = 0; }
    int GetEvilValue() const { return m_iEvilValue; }

    int m_iChapterId = 0;
    int m_iLevelId = 0;
    int m_iEvilValue = 0;
};
