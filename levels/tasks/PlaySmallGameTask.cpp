/*
 * Offers the mini-game named by the content's single number within one unit of the place and
 * completes on a win; either result hides the target flag.
 */
#include "levels/tasks/PlaySmallGameTask.h"

#include "levels/tasks/TaskContent.h"

PlaySmallGameTask::PlaySmallGameTask(std::string_view content, const engine::Vector3& pos)
    : SmallGameTask(EuStepTaskType::eu_play_small_game, pos,
                    static_cast<EuSmallGameType>(TaskContent::Numbers(content, 1)[0]), 1.0f) {}

void PlaySmallGameTask::OnSmallGameResult(bool isSuccess) {
    if (isSuccess) m_bCompleteTask = true;
    HideTargetPointFlag();
}
