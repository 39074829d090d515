/*
 * Opens a linked door after the player has operated the console. Entering the trigger offers the
 * action button; pressing it suspends movement, plays the animation, and schedules
 * OpenDoorByConsole one second later. During that second Update turns the player towards the
 * console. OpenDoorByConsole then opens the door, stops the turning and restores movement.
 */
#include "levels/world/Console.h"

#include "characters/animation/AnimControl.h"
#include "characters/animation/EuCharacterAnim.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "hud/display/ControlUI.h"
#include "levels/world/OpenCloseDoor.h"
#include "npc/mission/MissionState.h"

void Console::Start() {
    m_bOpenFlag = false;
}

void Console::InitDoor(OpenCloseDoor* door) {
    _oOpenCloseDoor = door;
}

void Console::OnTriggerEnter(engine::Collider* other) {
    if (other->gameObject()->name() != "Player" || m_bOpenFlag) return;
    m_bOpenFlag = true;
    if (ControlUI* hud = ControlUI::GetInstance()) {
        // The HUD keeps the callback, so it captures a handle instead of this and checks it on the
        // press, when the console may already be gone.
        engine::Handle<Console> self(this);
        hud->ActiveActionBtn(EuActionType::eu_act_brake, [self] {
            Console* console = self.Get();
            PlayerMgr* player = PlayerMgr::GetInstance();
            if (!console) return;
            if (player) {
                player->SuspendMoveOperate();
                player->PlayAnim(EuCharacterAnim::eu_operate_console);
            }
            console->m_bAdjustPlayerEuler = true;
            // Found by name, so the string must match the one given to Method in Register. Without
            // that call the player would stay suspended.
            console->Invoke("OpenDoorByConsole", 1);
        });
    }
}

void Console::OnTriggerExit(engine::Collider* other) {
    if (other->gameObject()->name() != "Player") return;
    if (ControlUI* hud = ControlUI::GetInstance()) hud->InactiveActionBtn();
}

void Console::Update() {
    if (!m_bAdjustPlayerEuler) return;
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!player) return;
    engine::Vector3 from = player->transform()->forward();
    engine::Vector3 to = -transform()->forward();
    // Moves a share of the remaining way each frame, so the turn eases out: a 0.02 s frame covers
    // 8 percent.
    engine::Vector3 forward = engine::Vector3::Lerp(from, to, 4 * engine::Time::deltaTime());
    // Opposite directions cancel to zero when the factor is 0.5, at a 0.125 s frame, and a zero
    // vector gives no direction to look along.
    if (forward.sqrMagnitude() > 1e-6f)
        player->transform()->SetRotation(engine::Quaternion::LookRotation(forward));
}

void Console::OpenDoorByConsole() {
    if (OpenCloseDoor* door = _oOpenCloseDoor.Get()) {
        door->OpenDoor(true);
        // The mission hears of the equipment only when a linked door was actually told to open.
        if (PlayerMgr* player = PlayerMgr::GetInstance(); player && player->m_oMissionState)
            player->m_oMissionState->IsTurnOnEquipment(true);
    }
    // Without a linked door the player still gets his moves back and stops turning.
    m_bAdjustPlayerEuler = false;
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->ResumeMoveOperate();
}

void Console::Register() {
    engine::TypeBuilder<Console>("Console")
        .Attr("_oOpenCloseDoor", &Console::_oOpenCloseDoor)
        .Method("OpenDoorByConsole", &Console::OpenDoorByConsole);
}
