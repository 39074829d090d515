#pragma once
// Stands in for the story level object until the levels issue builds it: the level id and the fields
// the player's stats and the progress store use, and the entry count its construction books.
#include "foundation/flow/EuScene.h"
#include "foundation/stores/GameDataMgr.h"

class NormalModeLevel {
  public:
    // The story level of id levelIndex + 1.
    explicit NormalModeLevel(int levelIndex) : m_iLevelId(levelIndex + 1) {
        GameDataMgr::GetInstance()->SaveEnterTimes(levelIndex);
    }

    // The scene of the level's first step; until the level files are read every level starts in the
    // dormitory.
    EuScene GetSceneType() const { return EuScene::eu_dormitory; }

    int m_iLevelId = 0;     // 1 to 30
    float m_fLeftTime = 0;  // seconds
    bool m_bAdjustLevelTimeBySkill = false;
    // Weapons picked up during this run (weapon type = item id).
    bool m_bPickedUpMeleeWeapon = false;
    int m_iMeleeWeaponId = 0;
    int m_iMeleeWeaponLevel = 0;
    bool m_bPickedUpRangedWeapon = false;
    int m_iRangedWeaponId = 0;
    int m_iRangedWeaponLevel = 0;
    int m_iBulletId = 0;  // 301 to 305
    int m_iBulletCount = 0;
};
