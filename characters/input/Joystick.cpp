/*
 * Turns a finger or the engine's virtual stick into a thumb offset and an axis, the offset over
 * the radius. Press and drag read the current UI touch, Update polls the virtual stick, and both
 * ways end in PlaceThumb; isHolding tells that the stick is held and m_bVirtualHeld that no finger
 * holds it. Letting go runs through Release, which raises the end event and fades the stick.
 * InitJoyPosLimitValue has to run before SetJoyPos can move the base off its parent's origin.
 */
#include "characters/input/Joystick.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/ValueTween.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"

void Joystick::Awake() {
    gameObject()->SetName(joystickName);
    root = gameObject()->GetComponent<engine::UIWidget>();
    if (engine::UIWidget* w = bg.Get()) w->transform()->SetLocalPosition(engine::Vector3::zero());
    if (engine::UIWidget* w = thumb.Get()) w->transform()->SetLocalPosition(engine::Vector3::zero());
    SetJoystickSize(radius);
    Lighting(minAlpha);
}

void Joystick::Start() {
    m_oGameMgr = GameMgr::GetInstance();
}

void Joystick::Update() {
    // The virtual stick goes first, so holding listeners read this frame's axis and a release in
    // it is followed by no holding event.
    FollowVirtualStick();
    if (!isForbid && isHolding) On_JoystickHolding.Raise(this);
}

bool Joystick::IsPaused() {
    // Looked up again while the handle is empty; with no manager the game counts as running.
    if (!m_oGameMgr) m_oGameMgr = GameMgr::GetInstance();
    GameMgr* mgr = m_oGameMgr.Get();
    return mgr && mgr->m_euGameState == EuGameState::eu_pause;
}

void Joystick::OnPress(bool pressed) {
    // A pause swallows presses and lifts alike; a drag during it lets go through OnDrag.
    if (IsPaused()) return;
    if (isForbid) {
        engine::Log::Info("joystick is forbid!");
        return;
    }
    if (pressed) {
        Lighting(1);
        // The axis comes before the event, so start listeners already read the new direction.
        CalculateJoystickAxis();
        if (!isHolding) On_JoystickMoveStart.Raise(this);
        isHolding = true;
        return;
    }
    Release(true);
}

// Only the thumb goes back to the centre; joystickAxis keeps its last value. With false the
// current touch is not read, as for a pause or the virtual stick.
void Joystick::Release(bool recalculate) {
    if (recalculate) CalculateJoystickAxis();
    On_JoystickMoveEnd.Raise(this);
    if (engine::UIWidget* w = thumb.Get()) w->transform()->SetLocalPosition(engine::Vector3::zero());
    FadeOut(1, minAlpha);
    isHolding = false;
    m_bVirtualHeld = false;
}

void Joystick::OnDrag(engine::Vector2 /*delta*/) {
    if (IsPaused()) {
        Release(false);
        return;
    }
    if (isForbid) return;
    CalculateJoystickAxis();
    // Raised on every drag, unlike OnPress, which raises it only when the hold begins.
    On_JoystickMoveStart.Raise(this);
}

void Joystick::FollowVirtualStick() {
    const engine::Vector2 v = engine::Input::virtualStick();
    const bool leaning = std::fabs(v.x) > 1e-4f || std::fabs(v.y) > 1e-4f;
    if (!leaning) {
        // Idle keys end only their own hold, never a finger's.
        if (m_bVirtualHeld) Release(false);
        return;
    }
    // A finger on the stick wins over the keys and scripts.
    if (isHolding && !m_bVirtualHeld) return;
    if (isForbid || IsPaused()) return;
    // They lean it only where a finger could hold it: a screen or a lesson's dim over it lets go.
    if (!ControlUI::StickAnswers()) {
        if (m_bVirtualHeld) Release(false);
        return;
    }
    if (!isHolding) {
        Lighting(1);
        On_JoystickMoveStart.Raise(this);
    }
    isHolding = true;
    m_bVirtualHeld = true;
    PlaceThumb(engine::Vector3(v.x * radius, v.y * radius, 0));
}

void Joystick::CalculateJoystickAxis() {
    const engine::UITouch* touch = engine::UICamera::currentTouch();
    if (!touch) return;
    engine::Transform* parent = transform()->parent();
    const engine::Vector3 parentPos = parent ? parent->localPosition() : engine::Vector3::zero();
    // The finger's offset from the base's centre. This adds up only while the parent's local
    // position is measured in the camera's space.
    PlaceThumb(ScreenPos_to_UIPos(touch->position) - (parentPos + transform()->localPosition()));
}

void Joystick::PlaceThumb(const engine::Vector3& local) {
    engine::Vector3 p = local;
    // With radius 100 a full diagonal lean arrives as (100, 100), length 141, and is pulled back
    // to about (70.7, 70.7), an axis of 0.707 each way.
    if (isLimitInCircle && p.magnitude() > static_cast<float>(radius))
        p = p.normalized() * static_cast<float>(radius);
    if (engine::UIWidget* w = thumb.Get()) w->transform()->SetLocalPosition(p);
    lastJoystickAxis = joystickAxis;
    joystickAxis = {p.x / radius, p.y / radius};
}

void Joystick::SetJoyPos() {
    const engine::UITouch* touch = engine::UICamera::currentTouch();
    if (!touch) return;
    engine::Transform* parent = transform()->parent();
    const engine::Vector3 parentPos = parent ? parent->localPosition() : engine::Vector3::zero();
    const engine::Vector3 p = ScreenPos_to_UIPos(touch->position) - parentPos;
    // Near the area's edge the base stops short of the finger, so an axis worked out from that
    // touch is already off zero.
    transform()->SetLocalPosition(engine::Vector3(
        std::clamp(p.x, static_cast<float>(_iHorizontalMin), static_cast<float>(_iHorizontalMax)),
        std::clamp(p.y, static_cast<float>(_iVerticalMin), static_cast<float>(_iVerticalMax)), p.z));
}

// For a 600 by 400 area, radius 100 lets the centre go 200 sideways and 100 up or down. A radius
// of 250 is first cut to 200, which leaves 100 sideways and no room vertically.
void Joystick::InitJoyPosLimitValue(int width, int height, const std::string& file) {
    // The base moves within the area by its radius from each side: a radius past half the area's
    // smaller side leaves no room, and the clamp of its place would get a lower bound above its upper.
    const int most = std::max(std::min(width, height) / 2, 1);
    if (radius > most) {
        engine::Log::Error(file + ": stick radius " + std::to_string(radius) + " is more than half the " +
                           std::to_string(width) + " x " + std::to_string(height) +
                           " area it moves in; kept at " + std::to_string(most) + " (" +
                           gameObject()->name() + ".Joystick.radius)");
        // Written back, so PlaceThumb divides by the reduced radius too.
        radius = most;
        SetJoystickSize(radius);
    }
    // Integer halves, truncated toward zero; an area of no size holds the base at its centre.
    _iHorizontalMax = std::max(width / 2 - radius, 0);
    _iHorizontalMin = -_iHorizontalMax;
    _iVerticalMax = std::max(height / 2 - radius, 0);
    _iVerticalMin = -_iVerticalMax;
}

void Joystick::SetJoystickSize(int r) {
    if (engine::UIWidget* w = root.Get()) w->SetDimensions(2 * r, 2 * r);
}

void Joystick::Lighting(float alpha) {
    // A fade still running would overwrite the alpha set here on its next step.
    engine::ValueTween::Stop(gameObject(), engine::ValueTween::Kind::Value);
    if (engine::UIWidget* w = root.Get()) w->SetAlpha(alpha);
}

void Joystick::FadeOut(float from, float to) {
    // The tween may outlive the stick, so it holds a handle and checks it at each step.
    engine::Handle<Joystick> self(this);
    engine::ValueTween::ValueTo(gameObject(), {.from = from,
                                               .to = to,
                                               .time = 0.5f,
                                               .ease = engine::ValueTween::Ease::Linear,
                                               .onUpdate = [self](float value) {
                                                   if (Joystick* j = self.Get()) j->OnFadeOutTween(value);
                                               }});
}

void Joystick::OnFadeOutTween(float value) {
    if (engine::UIWidget* w = root.Get()) w->SetAlpha(value);
}

engine::Vector3 Joystick::ScreenPos_to_UIPos(const engine::Vector3& screenPos) {
    engine::UICamera* cam = engine::UICamera::current();
    const engine::Vector3 world = engine::UICamera::ScreenToWorld(engine::Vector2(screenPos.x, screenPos.y));
    return cam ? cam->transform()->InverseTransformPoint(world) : world;
}

float Joystick::Axis2Angle(engine::Vector2 axis, bool inDegree) {
    // Axis (1, 0) gives 90 degrees, (-1, 0) gives -90 and (0, -1) gives 180.
    const float angle = std::atan2(axis.x, axis.y);
    return inDegree ? angle * 57.29578f : angle;
}

namespace {
// Design pixels. The stick's pull is the finger's reach over the radius: at 0 or below it is not a
// number, and its size, twice the radius, must be an int. How far it fits its area is told where the
// area is known.
constexpr engine::NumberRange kRadius{0, INT_MAX / 2, true};
}  // namespace

void Joystick::Register() {
    engine::TypeBuilder<Joystick>("Joystick")
        .Attr("isRunInEditor", &Joystick::isRunInEditor)
        .Attr("joystickName", &Joystick::joystickName)
        .Attr("isLimitInCircle", &Joystick::isLimitInCircle)
        .Attr("radius", &Joystick::radius, kRadius)
        .Attr("minAlpha", &Joystick::minAlpha)
        .Attr("bg", &Joystick::bg)
        .Attr("thumb", &Joystick::thumb);
}
