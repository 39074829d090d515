#pragma once
// Stands in for the survival level object until the levels issue builds it: its chapter and level,
// the first-entry mark its construction sets, and the scene a door leads to with the health carried.
#include "foundation/flow/EuScene.h"
#include "foundation/stores/GameDataMgr.h"

class SurviveModeLevel {
  public:
    SurviveModeLevel(int chapterID, int levelID) : m_iChapterId(chapterID), m_iLevelId(levelID) {
        GameDataMgr::GetInstance()->SaveFirstEnterSurviveMode();
    }

    // The scene of the level's first step; until the level files are read the run starts in the
    // dormitory.
    EuScene GetSceneType() const { return EuScene::eu_dormitory; }

    int m_iChapterId = 0;
    int m_iLevelId = 0;

    void ShiftScene(EuScene targetScene, int targetDoorId) {
        m_euTargetScene = targetScene;
        m_iTargetDoorID = targetDoorId;
    }
    EuScene m_euTargetScene = EuScene::eu_default;
    int m_iTargetDoorID = -1;
    void SaveCurPlayerHP(float hp) { m_fCurPlayerHP = hp; }
    float m_fCurPlayerHP = 0;
};
