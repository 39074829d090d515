/*
 * Handles the place marker and the distance checks that the task kinds share. A main task shows
 * and hides the one flag kept by GameMgr, while a side task creates its own marker object, holds
 * it by handle and destroys it when hidden or when the task itself ends. TriggerTask and
 * HideTargetPointFlag both branch on m_bMainTask, so SetToNoMainTask belongs before the first
 * trigger.
 */
#include "levels/tasks/StepTask.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/common/CommonData.h"
#include "hud/maps/SmallMap.h"
#include "levels/GameMgr.h"

StepTask::~StepTask() {
    if (engine::GameObject* marker = _objNoMainLineTaskPoint.Get()) engine::Destroy(marker);
}

void StepTask::TriggerTask(SceneTaskCompleteState* /*state*/) {
    GameMgr* mgr = GameMgr::GetInstance();
    const engine::Vector3& p = m_vtDestinationPos;
    bool kill = m_euTaskType == EuStepTaskType::eu_kill_groupai;
    if (m_bMainTask) {
        if (mgr) {
            if (kill)
                mgr->ShowBattlePointFlag(p.x, p.y, p.z);
            else
                mgr->ShowTargetPointFlag(p.x, p.y, p.z);
        }
        if (SmallMap* map = SmallMap::GetInstance()) map->UpdateStepPointPos(p, m_euTaskType);
        return;
    }
    // A side marker that still exists is kept, so triggering again does not create a second one.
    if (!mgr || _objNoMainLineTaskPoint.Get()) return;
    engine::GameObject* marker = kill ? mgr->CreateBattlePoint() : mgr->CreateTargetPoint();
    if (!marker) return;
    _objNoMainLineTaskPoint = marker;
    marker->transform()->SetPosition(p + engine::Vector3(0, 0.2f, 0));
}

void StepTask::HideTargetPointFlag() {
    if (m_bMainTask) {
        if (GameMgr* mgr = GameMgr::GetInstance()) {
            if (m_euTaskType == EuStepTaskType::eu_kill_groupai)
                mgr->HideBattlePoint();
            else
                mgr->HideTargetPointFlag();
        }
        return;
    }
    if (engine::GameObject* marker = _objNoMainLineTaskPoint.Get()) engine::Destroy(marker);
    _objNoMainLineTaskPoint.Reset();
}

bool StepTask::IsNoNPCInAccackState() {
    GameMgr* mgr = GameMgr::GetInstance();
    // Without a GameMgr nobody counts as pursuing.
    return !mgr || mgr->IsNoNPCInPersuitState();
}

float StepTask::PlayerDisSquare() const {
    PlayerMgr* player = PlayerMgr::GetInstance();
    // Larger than the ranges the tasks compare with, so a missing player is out of reach.
    if (!player) return 1e30f;
    return CommonData::DisSquare(player->transform()->position(), m_vtDestinationPos);
}
