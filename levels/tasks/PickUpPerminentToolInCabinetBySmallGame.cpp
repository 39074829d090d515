/*
 * Changes what the cabinet task hands over: TakeTool gives the base's tool id and a count to the
 * player manager's PickProp.
 */
#include "levels/tasks/PickUpPerminentToolInCabinetBySmallGame.h"

#include "characters/player/PlayerMgr.h"
#include "levels/tasks/TaskContent.h"

PickUpPerminentToolInCabinetBySmallGame::PickUpPerminentToolInCabinetBySmallGame(std::string_view content,
                                                                                 const engine::Vector3& pos)
    : PickUpPerminentToolInCabinetBySmallGame(TaskContent::Numbers(content, 4), pos) {}

// The whole list goes to the base, and the fourth number is kept here as the count, so at least
// four are needed: a fourth number of 3 gives three props.
PickUpPerminentToolInCabinetBySmallGame::PickUpPerminentToolInCabinetBySmallGame(
    const std::vector<int>& numbers, const engine::Vector3& pos)
    : PickUpTmpToolInCabinetBySmallGame(EuStepTaskType::eu_play_small_game_open_boxcabinet_perminenttool,
                                        numbers, pos),
      m_iToolCount(numbers[3]) {}

void PickUpPerminentToolInCabinetBySmallGame::TakeTool() {
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->PickProp(m_iToolId, m_iToolCount);
}
