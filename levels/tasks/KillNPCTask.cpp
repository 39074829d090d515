/*
 * Works in two phases split by m_bIsNotifyGroupNPCToAttack. UpdateTaskState first waits for the
 * player to come near and then alerts the group; from the next poll on it asks the game manager
 * whether the group is dead. TriggerTask clears the flag and fetches the manager, so it has to run
 * before polling.
 */
#include "levels/tasks/KillNPCTask.h"

#include "foundation/common/TextNumber.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"

KillNPCTask::KillNPCTask(std::string_view content, const engine::Vector3& pos)
    : StepTask(EuStepTaskType::eu_kill_groupai, pos) {
    TextNumber::ToInt(content, m_iNPCGroupID);
}

namespace {
// Gives 0 without a story level, so the comparisons with 2 and 6 fail there.
int StoryLevelId() {
    const NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
    return level ? level->m_iLevelId : 0;
}
}  // namespace

void KillNPCTask::TriggerTask(SceneTaskCompleteState* state) {
    StepTask::TriggerTask(state);
    if (StoryLevelId() == 2 &&
        GuideProgressMgr::GetInstance()->GetCurGuide() == GuideProgressMgr::EuGudie::eu_kill_group_control_ui)
        if (ControlUI* hud = ControlUI::GetInstance()) hud->ActiveCurGuide();
    m_oGameMgr = GameMgr::GetInstance();
    m_bIsNotifyGroupNPCToAttack = false;
}

bool KillNPCTask::UpdateTaskState() {
    GameMgr* mgr = m_oGameMgr.Get();
    if (!m_bIsNotifyGroupNPCToAttack) {
        if (PlayerDisSquare() < 3.0f) {
            HideTargetPointFlag();
            m_bIsNotifyGroupNPCToAttack = true;
            if (mgr) mgr->SetGroupNPCToAttackPlayer(m_iNPCGroupID, 1.0f);
            if (ControlUI* hud = ControlUI::GetInstance()) {
                hud->ActiveClickAttackBtn();
                if (StoryLevelId() == 6 && GameDataMgr::GetInstance()->IsFirstUseGrenade())
                    hud->ActiveUseGrenadeGuide();
            }
        }
        // Deaths are not checked before the approach, so a group killed from afar completes the
        // task only once the player has come near.
        return m_bCompleteTask;
    }
    // Without a game manager the deaths cannot be confirmed, and the task stays open.
    if (mgr && mgr->IsDeathOfGroupAI(m_iNPCGroupID)) m_bCompleteTask = true;
    return m_bCompleteTask;
}
