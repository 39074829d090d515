/*
 * Opens a door for a body that enters the trigger and schedules its closing when one leaves.
 * TriggerDoorEnter works out the swing side and the spot for a walk-in, then sends the player
 * through UnlockOfDoor and other bodies straight to the opening sequence. OpenSequence optionally
 * places and animates the player, opens the door, waits, and runs ActAfterOpenDoor.
 */
#include "levels/world/DoorTrigger.h"

#include "characters/animation/AnimControl.h"
#include "characters/animation/EuCharacterAnim.h"
#include "characters/camera/CameraFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "hud/display/ControlUI.h"
#include "levels/world/BaseDoor.h"
#include "levels/world/OpenCloseDoor.h"

namespace {

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

bool InArchives() {
    return engine::SceneManager::activeScene()->name() == "ArchivesScene";
}

}  // namespace

void DoorTrigger::TriggerDoorEnter(engine::GameObject* obj) {
    // Comes before the early returns, so a body entering while the door is still open also cancels
    // the pending close.
    CancelInvoke("ResetColliderDoorToClose");
    BaseDoor* door = _OpenDoor.Get();
    if (!obj || !door || door->IsAlreadyOpenDoor() || engine::Time::time() < 1) return;
    engine::Vector3 from = obj->transform()->position();
    engine::Vector3 toTrigger = Flat(transform()->position() - from);
    engine::Vector3 swing;
    engine::RaycastHit hit;
    // The surface hit gives the door's facing. With a normal of (0, 0, -1) and the trigger at z =
    // 5, the player's spot lies at z = 4, at the body's own height, looking along (0, 0, 1).
    if (engine::Physics::Raycast(from + engine::Vector3(0, 0.5f, 0), toTrigger.normalized(), hit, 4)) {
        _vtForward = -hit.normal;
        _vtPos = transform()->position() + hit.normal;
        _vtPos.y = from.y;
        swing = -hit.normal;
    } else {
        swing = -toTrigger;
    }
    if (!door->m_bIsSingleDirOpen) door->SetOpenDoorData(swing);
    // Matches by prefix, so a name such as "Player2" also takes the player's path.
    if (obj->name().rfind("Player", 0) == 0)
        UnlockOfDoor();
    else
        ExecuteOpenDoorSequence();
}

void DoorTrigger::ExecuteOpenDoorSequence() {
    StartCoroutine(OpenSequence());
}

engine::Routine DoorTrigger::OpenSequence() {
    float t = 1.5f;
    if (m_bWalkInDoor) {
        if (PlayerMgr* player = PlayerMgr::GetInstance()) {
            player->ShiftNoInputState();
            player->ForbidCharacterController(false);
            PlacePlayer(player, _vtPos, _vtForward);
        }
        co_await engine::NextFrame();
        if (CameraFollow* camera = CameraFollow::GetInstance()) camera->ShiftToPlayerBack();
        PlayPlayerAnim(PlayerMgr::GetInstance(), static_cast<int>(EuCharacterAnim::eu_open_enter_door));
        co_await engine::WaitForSeconds(0.2f);
        // With the 0.2 s already waited this keeps the total at 1.5 s, the same as without a
        // walk-in.
        t = 1.3f;
        // The walk-in is good for one opening; later ones skip the placing until the flag is set
        // again.
        m_bWalkInDoor = false;
        // Door 9 of the archives gets its own open angle, set before OpenDoor is called below. The
        // cast leaves other door kinds alone.
        if (InArchives() && m_iDoorId == 9)
            if (auto* single = dynamic_cast<OpenCloseDoor*>(_OpenDoor.Get()))
                single->_openEuler = {0, -90, 0};
    }
    OpenDoor(true);
    co_await engine::WaitForSeconds(t);
    // Moved out and cleared before the call, so it runs once and the action may itself set a new
    // ActAfterOpenDoor without losing it.
    if (ActionDelegate act = std::move(ActAfterOpenDoor)) {
        ActAfterOpenDoor = nullptr;
        act();
    }
}

void DoorTrigger::TriggerExit(engine::Collider* other) {
    if (m_bActiveOpenBtn && other->gameObject()->name() == "Player") {
        m_bActiveOpenBtn = false;
        if (ControlUI* hud = ControlUI::GetInstance()) hud->InactiveActionBtn();
    }
    // The name must match both the one in Register and the one that TriggerDoorEnter cancels.
    Invoke("ResetColliderDoorToClose", 2);
}

void DoorTrigger::ResetColliderDoorToClose() {
    BaseDoor* door = _OpenDoor.Get();
    if (!door || InArchives()) return;
    door->CloseDoor(true);
}

void DoorTrigger::Register() {
    engine::TypeBuilder<DoorTrigger>("DoorTrigger")
        .Base<ShiftSceneTrigger>()
        .Method("ResetColliderDoorToClose", &DoorTrigger::ResetColliderDoorToClose);
}
