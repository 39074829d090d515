/*
 * Ties a mini-game to a door. SetUpTrigger finds the door and switches its collider off, MayOffer
 * decides from the door's type and the level's tool counts whether the game may be offered, and
 * OnSmallGameResult either opens the door or switches the collider back on. The task completes
 * only in the door's own callback, after a win.
 */
#include "levels/tasks/OpenDoorBySmallGame.h"

#include "engine/physics/Collider.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/NormalModeLevel.h"
#include "levels/SceneTaskCompleteState.h"
#include "levels/tasks/TaskContent.h"
#include "levels/world/SceneEntryMgr.h"
#include "levels/world/ShiftSceneTrigger.h"

OpenDoorBySmallGame::OpenDoorBySmallGame(std::string_view content, const engine::Vector3& pos)
    : OpenDoorBySmallGame(TaskContent::Numbers(content, 2), pos) {}

OpenDoorBySmallGame::OpenDoorBySmallGame(const std::vector<int>& numbers, const engine::Vector3& pos)
    : SmallGameTask(EuStepTaskType::eu_open_door_by_small_game, pos, static_cast<EuSmallGameType>(numbers[0]),
                    0.8f),
      m_iDoorID(numbers[1]) {
    // An inherited field, so it is set in the body; a constructor's initializer list can name only
    // its own members and bases.
    m_iTaskEndFadeTime = 1;
}

// Does nothing when the door or its collider is missing, so callers need not check first.
void OpenDoorBySmallGame::EnableDoorCollider(bool enable) const {
    if (ShiftSceneTrigger* trigger = m_oDoorTrigger.Get())
        if (auto* collider = trigger->GetComponent<engine::Collider>()) collider->SetEnabled(enable);
}

void OpenDoorBySmallGame::SetUpTrigger(SceneTaskCompleteState* state) {
    m_bEndSmallGame = false;
    SceneEntryMgr* entries = SceneEntryMgr::GetInstance();
    m_oDoorTrigger = entries ? entries->GetDoorTriggerByID(m_iDoorID) : nullptr;
    // The game opens this door: it must not be used directly meanwhile.
    EnableDoorCollider(false);
    m_bWalkIntoDoor = m_bMainTask && state && state->IsLastTask();
}

bool OpenDoorBySmallGame::MayOffer() const {
    const ShiftSceneTrigger* trigger = m_oDoorTrigger.Get();
    if (!trigger) return false;
    // The tools are counted on the story level, so without one only a direct-open door can be
    // offered. A key door with a key count of 0 is refused, and with 1 it is offered.
    const NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
    switch (trigger->m_euDoorType) {
        case EuDoorType::eu_direct_open:
            return true;
        case EuDoorType::eu_open_by_key:
            return level && level->GetKeyCount() > 0;
        case EuDoorType::eu_open_by_card:
            return level && level->GetAccessCardCount() > 0;
        case EuDoorType::eu_open_by_mappaper:
            return level && level->GetMappaperCount() > 0;
    }
    return false;
}

void OpenDoorBySmallGame::OnSmallGameResult(bool isSuccess) {
    ShiftSceneTrigger* trigger = m_oDoorTrigger.Get();
    if (!isSuccess) {
        EnableDoorCollider(true);
        return;
    }
    // Keeps IsOfferClosed true from the win onward, so the game is not offered again while the
    // door is still opening and m_bCompleteTask is not yet set.
    m_bEndSmallGame = true;
    if (trigger)
        trigger->OpenDoorNotLeaveScene(true, Guarded([this] {
                                           m_bCompleteTask = true;
                                           if (ControlUI* hud = ControlUI::GetInstance())
                                               hud->ActiveSneakGuide();
                                       }),
                                       m_bWalkIntoDoor);
    HideTargetPointFlag();
}
