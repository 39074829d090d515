/*
 * Offers a mini-game near a cabinet and, on a win, has that cabinet play its search, whose
 * callback hands over the tool and marks the task done. The content gives three numbers in order:
 * game kind, cabinet id, tool id. SetUpTrigger resolves the cabinet into a handle, and the result
 * steps skip the cabinet when that handle is empty.
 */
#include "levels/tasks/PickUpTmpToolInCabinetBySmallGame.h"

#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "levels/GameMgr.h"
#include "levels/tasks/TaskContent.h"
#include "levels/world/Cabinet.h"
#include "levels/world/SceneEntryMgr.h"

PickUpTmpToolInCabinetBySmallGame::PickUpTmpToolInCabinetBySmallGame(std::string_view content,
                                                                     const engine::Vector3& pos)
    : PickUpTmpToolInCabinetBySmallGame(EuStepTaskType::eu_play_small_game_open_boxcabinet_tmpprop,
                                        TaskContent::Numbers(content, 3), pos) {}

PickUpTmpToolInCabinetBySmallGame::PickUpTmpToolInCabinetBySmallGame(EuStepTaskType type,
                                                                     const std::vector<int>& numbers,
                                                                     const engine::Vector3& pos)
    : SmallGameTask(type, pos, static_cast<EuSmallGameType>(numbers[0]), 0.8f),
      m_iCabinetId(numbers[1]),
      m_iToolId(numbers[2]) {}

void PickUpTmpToolInCabinetBySmallGame::SetUpTrigger(SceneTaskCompleteState* /*state*/) {
    m_iTaskEndFadeTime = 4.5f;
    SceneEntryMgr* entries = SceneEntryMgr::GetInstance();
    m_oCabinet = entries ? entries->GetCabinetById(m_iCabinetId) : nullptr;
}

void PickUpTmpToolInCabinetBySmallGame::EnableCabinet() const {
    if (Cabinet* cabinet = m_oCabinet.Get())
        if (auto* collider = cabinet->GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

void PickUpTmpToolInCabinetBySmallGame::OnSmallGameResult(bool isSuccess) {
    EnableCabinet();
    if (!isSuccess) return;
    if (Cabinet* cabinet = m_oCabinet.Get()) {
        // Set before the search starts, because the cabinet calls it midway. The task therefore
        // completes during the search, not at the win itself.
        cabinet->AfterOpenCabinetHandler = Guarded([this] {
            if (GameMgr* mgr = GameMgr::GetInstance()) mgr->PlayAudio(EuAudioType::eu_pick_item);
            TakeTool();
            m_bCompleteTask = true;
        });
        cabinet->OpenCabinetPickUpItem();
    }
    HideTargetPointFlag();
}

void PickUpTmpToolInCabinetBySmallGame::TakeTool() {
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!player) return;
    // An unlisted id, such as the 0 of a missing number, gives nothing, yet the callback still
    // completes the task.
    switch (m_iToolId) {
        case 1:
            player->PickUpKey();
            break;
        case 2:
            player->PickUpAccessCard();
            break;
        case 3:
            player->PickMapPaper();
            break;
        default:
            break;
    }
}
