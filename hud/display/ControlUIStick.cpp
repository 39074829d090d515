// The display's stick: the area's touches press, drag and release it; holding it walks the player
// while the level runs and a finger could reach it, letting go stops him; the pinch zooms the camera
// while it is not held.
#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/input/FingerGesture.h"
#include "characters/input/Joystick.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"

Joystick* ControlUI::GetJoystick() const {
    return m_oJoystick.Get(_objJoystick.Get());
}

void ControlUI::BindJoystick() {
    Joystick* stick = GetJoystick();
    if (!stick) return;
    if (engine::GameObject* area = _objJoystickArea.Get())
        if (auto* widget = area->GetComponent<engine::UIWidget>())
            stick->InitJoyPosLimitValue(widget->width(), widget->height(), "UI/ControlUI");
    Joystick::On_JoystickHolding.Subscribe(engine::OwnerRef(this),
                                           [this](Joystick* j) { OnJoystickHolding(j); });
    Joystick::On_JoystickMoveEnd.Subscribe(engine::OwnerRef(this),
                                           [this](Joystick* j) { OnJoystickMoveEnd(j); });
    m_oFingerGesture = std::make_shared<FingerGesture>(
        [](float delta) {
            if (CameraFollow* camera = CameraFollow::GetInstance()) camera->OnPinchMove(delta);
        },
        [] {
            if (CameraFollow* camera = CameraFollow::GetInstance()) camera->OnPinchMoveEnd();
        });
}

void ControlUI::PressJoystick() {
    Joystick* stick = GetJoystick();
    if (!stick) return;
    stick->SetJoyPos();
    if (PlayerMgr* player = Player()) player->SetPlayerForward();
    stick->OnPress(true);
}

void ControlUI::DragJoystick(engine::Vector2 delta) {
    if (Joystick* stick = GetJoystick()) {
        stick->OnDrag(delta);
        m_vtJoystickAxis = stick->JoystickAxis();
    }
}

void ControlUI::ReleaseJoystick() {
    Joystick* stick = GetJoystick();
    if (stick && stick->IsHolding()) stick->OnPress(false);
}

void ControlUI::OnJoystickHolding(Joystick* stick) {
    if (!isActiveAndEnabled()) return;
    GameMgr* mgr = GameMgr::GetInstance();
    if (!mgr || mgr->m_euGameState != EuGameState::eu_running) return;
    // Whoever holds the stick, a screen or a lesson's dim coming over it lets it go, as it would
    // a finger.
    if (!StickReachable()) {
        StopJoyOperate();
        return;
    }
    PlayerMgr* player = Player();
    if (!player || !player->IsAlive()) return;
    AnimControl* anim = player->GetAnimControl();
    if (anim && anim->IsPlayingAnim(EuCharacterAnim::eu_operate_console)) return;
    player->BeginMove(stick->JoystickAxis());
}

void ControlUI::OnJoystickMoveEnd(Joystick* /*stick*/) {
    if (!isActiveAndEnabled()) return;
    if (PlayerMgr* player = Player()) player->EndMove();
}

void ControlUI::PollPinch() {
    Joystick* stick = GetJoystick();
    if (m_oFingerGesture && !(stick && stick->IsHolding())) m_oFingerGesture->OnPinchMove();
}
