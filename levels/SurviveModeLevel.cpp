/*
 * Sets up a survival run on top of BaseLevel by drawing a random step and a random born point in
 * it, and adds up the evil value as characters are reported.
 */
#include "levels/SurviveModeLevel.h"

#include "engine/math/Random.h"
#include "foundation/stores/GameDataMgr.h"

SurviveModeLevel::SurviveModeLevel(int chapterID, int levelID)
    : m_iChapterId(chapterID), m_iLevelId(levelID) {
    Init(chapterID, levelID, nullptr);
    m_iEvilValue = 0;
    if (m_iMaxStep > 0) {
        m_iCurStepIndex = engine::Random::Range(0, m_iMaxStep);
        const StepData& step = *m_listStepData[m_iCurStepIndex];
        if (!step.m_listBornPos.empty()) {
            int born = engine::Random::Range(0, static_cast<int>(step.m_listBornPos.size()));
            m_vtBornPos = step.m_listBornPos[born];
            // The same index reads both lists, so m_listBornEuler needs an entry for each born
            // position.
            m_vtBornEuler = step.m_listBornEuler[born];
        }
    }
    m_iTargetDoorID = -1;
    GameDataMgr* data = GameDataMgr::GetInstance();
    if (data->IsFirstEnterSurviveMode()) data->SaveFirstEnterSurviveMode();
}

void SurviveModeLevel::UpdateEvilValue(EuCharacter character) {
    m_iEvilValue += character == EuCharacter::eu_police1 ? 10 : 5;
}
