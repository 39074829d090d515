/*
 * Runs a brake box through trigger events, a HUD button and a delayed call. Entering the zone
 * offers the button, pressing it plays the lid clip forwards, and one second later the stored
 * callback runs; leaving withdraws the button and shuts an opened lid. m_bOpenDoor is true while
 * the lid is shut, so it gates both the offer and OpenDoor.
 */
#include "levels/world/ElectricBrake.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "hud/display/ControlUI.h"

void ElectricBrake::Start() {
    m_bOpenDoor = true;
}

void ElectricBrake::EnableBrakeCollider(ActionDelegate act) {
    // A new callback replaces the old one. It is kept after it has run, so a later opening runs it
    // again.
    ActAfterOpenBrakeBox = std::move(act);
    if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(true);
}

void ElectricBrake::DisableBrakeCollider() {
    if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(false);
}

void ElectricBrake::OnTriggerEnter(engine::Collider* other) {
    if (other->gameObject()->name() != "Player" || !m_bOpenDoor || m_bShowOperateBtn) return;
    if (ControlUI* hud = ControlUI::GetInstance()) {
        m_bShowOperateBtn = true;
        // The button may outlast the box, so its callback looks the box up again at the press.
        engine::Handle<ElectricBrake> self(this);
        hud->ActiveAction2Btn(EuActionType::eu_act_smallgame, [self] {
            if (ElectricBrake* box = self.Get()) box->OpenDoor();
        });
    }
}

void ElectricBrake::OnTriggerExit(engine::Collider* other) {
    if (other->gameObject()->name() != "Player") return;
    if (m_bShowOperateBtn) {
        m_bShowOperateBtn = false;
        if (ControlUI* hud = ControlUI::GetInstance()) hud->InactiveAction2Btn();
    }
    // The pending callback is not stopped: the task's mini-game still opens.
    if (!m_bOpenDoor) CloseDoor();
}

void ElectricBrake::OpenDoor() {
    if (!m_bOpenDoor) return;
    m_bOpenDoor = false;
    PlayClip(_objBoxDoor.Get(), OpenBrakeDoorName, 0, 1, true);
    Invoke("DoOpenBrakeOperate", 1);
}

void ElectricBrake::DoOpenBrakeOperate() {
    if (ActAfterOpenBrakeBox) ActAfterOpenBrakeBox();
}

void ElectricBrake::CloseDoor() {
    m_bOpenDoor = true;
    // The opening clip played backwards: it starts at normalized time 1 with speed -1, so the lid
    // swings shut from fully open.
    PlayClip(_objBoxDoor.Get(), OpenBrakeDoorName, 1, -1, false);
}

void ElectricBrake::PullDownBrake() {
    PlayClip(_objBrake.Get(), "PullDownBrakeAnim", 0, 1, false);
}

void ElectricBrake::PullUpBrake() {
    PlayClip(_objBrake.Get(), "PullDownBrakeAnim", 1, -1, false);
}

void ElectricBrake::PlayClip(engine::GameObject* obj, const std::string& clip, float from, float speed,
                             bool fade) {
    engine::Animation* anim = obj ? obj->GetComponent<engine::Animation>() : nullptr;
    engine::AnimationState* state = anim ? anim->state(clip) : nullptr;
    // A missing object, Animation or clip ends the call without a message.
    if (!state) return;
    state->SetNormalizedTime(from);
    state->SetSpeed(speed);
    if (fade)
        anim->CrossFade(clip);
    else
        anim->Play(clip);
}

void ElectricBrake::Register() {
    engine::TypeBuilder<ElectricBrake>("ElectricBrake")
        .Attr("m_iID", &ElectricBrake::m_iID)
        .Attr("_objBoxDoor", &ElectricBrake::_objBoxDoor)
        .Attr("_objBrake", &ElectricBrake::_objBrake)
        .Attr("OpenBrakeDoorName", &ElectricBrake::OpenBrakeDoorName)
        .Method("DoOpenBrakeOperate", &ElectricBrake::DoOpenBrakeOperate);
}
