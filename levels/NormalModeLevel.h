#pragma once
// Stands in for the story level object until the levels issue builds it: the level id and the fields
// the player's stats and the progress store use, the entry count its construction books, and what
// the doors and pick-ups tell it: the tools held, the doors unlocked, the items picked, the scene
// changed to and the health carried there.
#include <algorithm>
#include <vector>

#include "foundation/flow/EuScene.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/SceneDoorData.h"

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

    // Temporary tools held.
    int GetKeyCount() const { return m_iKeyCount; }
    void SetKeyCount(int value) { m_iKeyCount = value; }
    int GetAccessCardCount() const { return m_iAccessCardCount; }
    void SetAccessCardCount(int value) { m_iAccessCardCount = value; }
    int GetMappaperCount() const { return m_iMapPaperCount; }
    void SetMappaperCount(int value) { m_iMapPaperCount = value; }
    int m_iKeyCount = 0;
    int m_iAccessCardCount = 0;
    int m_iMapPaperCount = 0;

    // The door records of the scene in play; a door opened by a tool or a mini-game is remembered as
    // usable and closed with its new lock type.
    std::vector<SceneDoorData> m_listDoorData;
    void RecordDoorState(int doorId, EuDoorType type) {
        auto it = std::find_if(m_listDoorData.begin(), m_listDoorData.end(),
                               [doorId](const SceneDoorData& d) { return d.m_iFromDoorId == doorId; });
        if (it == m_listDoorData.end()) {
            m_listDoorData.emplace_back();
            it = m_listDoorData.end() - 1;
            it->m_iFromDoorId = doorId;
        }
        it->m_euOpenType = type;
        it->m_euDoorState = EuSceneDoorState::eu_can_use_defalut_close;
    }
    const SceneDoorData* GetDoorData(int doorId) const {
        for (const SceneDoorData& d : m_listDoorData)
            if (d.m_iFromDoorId == doorId) return &d;
        return nullptr;
    }

    // Scene items collected this run: not placed again.
    std::vector<int> m_listPickedItem;
    void PickedItem(int id) { m_listPickedItem.push_back(id); }

    // The scene a door leads to and the door to arrive at (-1: the born point).
    void ShiftScene(EuScene targetScene, int targetDoorId) {
        m_euTargetScene = targetScene;
        m_iTargetDoorID = targetDoorId;
    }
    EuScene m_euTargetScene = EuScene::eu_default;
    int m_iTargetDoorID = -1;
    // The player's health carried into the next scene.
    void SaveCurPlayerHP(float hp) { m_fCurPlayerHP = hp; }
    float m_fCurPlayerHP = 0;
};
