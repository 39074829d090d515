#include "levels/world/MonitorMoveAnim.h"

#include "characters/animation/AnimControl.h"
#include "characters/effects/DrawSector.h"
#include "characters/player/PlayerMgr.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "hud/display/ControlUI.h"

namespace {

engine::Animation* SweepOf(engine::GameObject* parent) {
    return parent ? parent->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

void MonitorMoveAnim::SetSectorData(int id, float radius, float angle, float rotateAnimSpeed, float height) {
    m_iId = id;
    fieldView = radius - 0.31f + 0.45f;
    halfAngle = angle * 0.5f;
    if (engine::Animation* sweep = SweepOf(_objSectorParent.Get()))
        if (engine::AnimationState* state = sweep->state(strAnimName)) state->SetSpeed(rotateAnimSpeed);
    if (DrawSector* sector = m_oSector.Get()) {
        sector->CreateSector(radius, angle);
        engine::Vector3 local = sector->transform()->localPosition();
        local.y = height;
        sector->transform()->SetLocalPosition(local);
        myPos = sector->transform()->position();
        myPos.y = 0;
    }
}

void MonitorMoveAnim::BeginCheck() {
    if (engine::Animation* sweep = SweepOf(_objSectorParent.Get())) sweep->Play(strAnimName);
}

void MonitorMoveAnim::StopCheck() {
    // Freezes the sweep where it stands; stopping the clip would rewind it.
    if (engine::Animation* sweep = SweepOf(_objSectorParent.Get()))
        if (engine::AnimationState* state = sweep->state(strAnimName)) state->SetEnabled(false);
}

void MonitorMoveAnim::HoldSweepAtEnd() {
    engine::Animation* sweep = SweepOf(_objSectorParent.Get());
    engine::AnimationState* state = sweep ? sweep->state(strAnimName) : nullptr;
    if (!state) return;
    state->SetEnabled(true);
    state->SetWeight(1);
    state->SetNormalizedTime(1);
    sweep->Sample();
    state->SetEnabled(false);
}

void MonitorMoveAnim::Update() {
    PlayerMgr* player = PlayerMgr::GetInstance();
    DrawSector* sector = m_oSector.Get();
    if (!player || !sector || m_bCapturePlayer) return;
    engine::Vector3 d = player->transform()->position() - sector->transform()->position();
    if (std::abs(d.y) > 1) return;  // another floor
    d.y = 0;
    float m = d.magnitude();
    float a = m > 0 ? engine::Vector3::Angle(sector->transform()->right(), d / m) : 0;
    if (m < fieldView && a < halfAngle) {
        sector->SetColor(true);
        if (ControlUI* hud = ControlUI::GetInstance()) hud->TriggerMonitorAlarm(2);
        m_bCapturePlayer = true;
    } else {
        sector->SetColor(false);
    }
}

void MonitorMoveAnim::Register() {
    engine::TypeBuilder<MonitorMoveAnim>("MonitorMoveAnim")
        .Attr("m_oSector", &MonitorMoveAnim::m_oSector)
        .Attr("_objSectorParent", &MonitorMoveAnim::_objSectorParent)
        .Attr("fieldView", &MonitorMoveAnim::fieldView)
        .Attr("strAnimName", &MonitorMoveAnim::strAnimName);
}
