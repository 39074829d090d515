/*
 * Tests each frame whether the player stands in a camera's view fan, and tells the `fans` probe
 * where the fans will point. SetSectorData sizes the fan and sets the sweep's speed; the animation
 * on _objSectorParent turns it, and Update measures against the sector's current right axis, so
 * the test follows the sweep without reading the clip. A catch sets m_bCapturePlayer, which ends
 * the check for that camera and drops it from the probe's text. Constructor and destructor keep up
 * the list the probe walks.
 */
#include "levels/world/MonitorMoveAnim.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "characters/animation/AnimControl.h"
#include "characters/effects/DrawSector.h"
#include "characters/player/PlayerMgr.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Probes.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "hud/display/ControlUI.h"

namespace {

engine::Animation* SweepOf(engine::GameObject* parent) {
    return parent ? parent->GetComponent<engine::Animation>() : nullptr;
}

// The sweep's own track: the keys that turn the sector's parent.
const engine::BoneTrack* SweepTrack(const engine::AnimationState& state) {
    if (!state.clip()) return nullptr;
    for (const engine::BoneTrack& track : state.clip()->tracks())
        if ((track.path == "." || track.path.empty()) && track.hasRotation()) return &track;
    return nullptr;
}

// The cameras alive in the loaded scenes, in the order they were made: the `fans` probe is read
// every frame a scripted walk is under way, and a walk over every component would cost it dear.
std::vector<MonitorMoveAnim*>& Live() {
    // Made on first use, so it exists before the first camera adds itself.
    static std::vector<MonitorMoveAnim*> live;
    return live;
}

}  // namespace

MonitorMoveAnim::MonitorMoveAnim() {
    Live().push_back(this);
}

MonitorMoveAnim::~MonitorMoveAnim() {
    std::vector<MonitorMoveAnim*>& live = Live();
    // Without this the probe would follow a pointer to a dead camera. The others keep their order.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

engine::Vector3 MonitorMoveAnim::FanAxisAfter(float seconds) const {
    const DrawSector* sector = m_oSector.Get();
    if (!sector) return {};
    engine::Vector3 axis = sector->transform()->right();
    engine::GameObject* parent = _objSectorParent.Get();
    engine::Animation* sweep = SweepOf(parent);
    const engine::AnimationState* state = sweep ? sweep->state(strAnimName) : nullptr;
    const engine::BoneTrack* track = state ? SweepTrack(*state) : nullptr;
    // A stopped sweep, a missing clip or zero seconds skips the prediction and keeps the fan's
    // present axis.
    if (state && track && state->enabled() && seconds > 0) {
        engine::Transform* pivot = parent->transform();
        const engine::Quaternion above =
            pivot->parent() ? pivot->parent()->rotation() : engine::Quaternion::identity();
        // The sampled rotation stands in for the pivot's local one. The state's time moves on by
        // speed times seconds: at speed 0.5, two seconds ahead is one second further on.
        const engine::Quaternion turn =
            track->SampleRotation(state->ClipTimeAt(state->time() + state->speed() * seconds)).normalized();
        // From the outside in: what lies above the pivot, the pivot, the sector. This holds for a
        // sector directly under the pivot; an object between them would be left out.
        axis = above * turn * sector->transform()->localRotation() * engine::Vector3::right();
    }
    axis.y = 0;
    return axis.normalized();
}

std::string MonitorMoveAnim::FansText() {
    std::string text;
    // 13 / 0.2 rounds to 65 steps, and as the loop takes in both ends each fan gets 66 headings. A
    // plain cast could lose one if the quotient fell just short.
    const int steps = static_cast<int>(std::lround(kFanLookAhead / kFanLookStep));
    for (const MonitorMoveAnim* monitor : Live()) {
        const engine::GameObject* go = monitor->gameObject();
        if (!go || go->destroyed() || !go->activeInHierarchy()) continue;
        const DrawSector* sector = monitor->m_oSector.Get();
        if (!sector || monitor->m_bCapturePlayer) continue;
        const engine::Vector3 at = sector->transform()->position();
        char entry[64];
        std::snprintf(entry, sizeof entry, "%s%.2f %.2f %.2f %.2f %.1f", text.empty() ? "" : ";",
                      static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(at.z),
                      static_cast<double>(monitor->fieldView), static_cast<double>(monitor->halfAngle));
        text += entry;
        for (int k = 0; k <= steps; ++k) {
            // Headings are degrees on the floor plane: 0 along +x, 90 along +z.
            const engine::Vector3 axis = monitor->FanAxisAfter(k * kFanLookStep);
            std::snprintf(entry, sizeof entry, " %.1f",
                          static_cast<double>(std::atan2(axis.z, axis.x) * engine::Mathf::Rad2Deg));
            text += entry;
        }
    }
    return text.empty() ? "none" : text;
}

void MonitorMoveAnim::SetSectorData(int id, float radius, float angle, float rotateAnimSpeed, float height) {
    m_iId = id;
    // A radius of 4 gives a reach of 4.14, a little more than the radius handed to CreateSector.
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
    // The state is on at full weight just for the one Sample that writes the end pose; switched
    // off again, it does not play on from there.
    state->SetEnabled(true);
    state->SetWeight(1);
    state->SetNormalizedTime(1);
    sweep->Sample();
    state->SetEnabled(false);
}

void MonitorMoveAnim::Update() {
    PlayerMgr* player = PlayerMgr::GetInstance();
    DrawSector* sector = m_oSector.Get();
    // After a catch the method ends here, so the alarm is not raised again and the sector keeps
    // its alarm colour.
    if (!player || !sector || m_bCapturePlayer) return;
    engine::Vector3 d = player->transform()->position() - sector->transform()->position();
    if (std::abs(d.y) > 1) return;  // another floor
    d.y = 0;
    float m = d.magnitude();
    // Right at the apex there is no direction to divide out; the angle counts as 0, straight
    // ahead.
    float a = m > 0 ? engine::Vector3::Angle(sector->transform()->right(), d / m) : 0;
    // Both bounds are strict. With a reach of 4.14 and a half angle of 30, a player 3 away and 20
    // degrees off the axis is caught, one 35 degrees off is not.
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
    engine::Probes::Set("fans", [] { return FansText(); });
}
