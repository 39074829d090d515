/*
 * Polls the touches and turns two fingers moving apart or together into one signed amount. Each
 * Android poll with two touches stores their current and previous points under the finger ids,
 * then asks the static helpers whether both moved, and in opposing directions, before calling the
 * moving delegate. Any other Android poll falls through to the end delegate, so that one runs on
 * each idle poll, not once per pinch.
 */
#include "characters/input/FingerGesture.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

FingerGesture::FingerGesture(ActionFloatDelegate moving, ActionDelegate moveEnd)
    : maxHeight(static_cast<float>(engine::Screen::height())),
      _PinchMoving(std::move(moving)),
      _PinchMoveEnd(std::move(moveEnd)) {
    finger2touchMap.fill(-1);
}

void FingerGesture::OnPinchMove() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    UpdateFingerTouchMap();
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (touches.size() == 2) {
        bool cancelled = false;
        for (const engine::Touch& t : touches) {
            // One finger below minHeight spoils the whole pinch, not just its own part.
            if (t.position.y < minHeight) {
                cancelled = true;
                break;
            }
            if (t.fingerId < 0 || t.fingerId >= MaxFinger) continue;
            const int id = t.fingerId;
            if (t.phase == engine::TouchPhase::Began) {
                // Both points start equal, so the first Moved poll measures travel from the
                // touch-down.
                startPos[id] = prePos[id] = t.position;
            } else if (t.phase == engine::TouchPhase::Moved) {
                prePos[id] = pos[id];
            } else {
                continue;
            }
            pos[id] = t.position;
        }
        if (!cancelled && AllFingersMoving(touches)) {
            const int a = std::min(touches[0].fingerId, touches[1].fingerId);
            const int b = std::max(touches[0].fingerId, touches[1].fingerId);
            // Ids outside the arrays were skipped above and have no stored points, so they must
            // not be used as an index.
            if (a >= 0 && b < MaxFinger) {
                const engine::Vector2 u = (pos[a] - prePos[a]).normalized();
                const engine::Vector2 w = (pos[b] - prePos[b]).normalized();
                if (FingersMovedInOppositeDirections(u, w)) {
                    delta = ComputeGapDelta(pos[a], pos[b], prePos[a], prePos[b]) * engine::Time::deltaTime();
                    if (_PinchMoving) _PinchMoving(delta);
                    m_bMoving = true;
                    return;
                }
            }
        }
    }
    if (_PinchMoveEnd) _PinchMoveEnd();
    m_bMoving = false;
    m_bValidInput = false;
}

void FingerGesture::UpdateFingerTouchMap() {
    finger2touchMap.fill(-1);
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        const int id = touches[i].fingerId;
        if (id >= 0 && id < MaxFinger) finger2touchMap[id] = static_cast<int>(i);
    }
}

bool FingerGesture::AllFingersMoving(const std::vector<engine::Touch>& touches) {
    return std::all_of(touches.begin(), touches.end(),
                       [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Moved; });
}

bool FingerGesture::FingersMovedInOppositeDirections(engine::Vector2 u, engine::Vector2 w) {
    // The cosine between unit vectors: below -0.7 the two directions are more than about 134
    // degrees apart.
    return engine::Vector2::Dot(u, w) < -0.7f;
}

float FingerGesture::ComputeGapDelta(engine::Vector2 pos0, engine::Vector2 pos1, engine::Vector2 ref0,
                                     engine::Vector2 ref1) {
    // Fingers 100 pixels apart that each move 10 outward end 120 apart: plus, and (10 + 10) / 2
    // gives 10. An unchanged gap counts as minus.
    const float sign = (pos0 - pos1).magnitude() - (ref0 - ref1).magnitude() > 0 ? 1.0f : -1.0f;
    return sign * ((pos0 - ref0).magnitude() + (pos1 - ref1).magnitude()) * 0.5f;
}

void FingerGesture::EndMove() {
    if (_PinchMoveEnd) _PinchMoveEnd();
    m_bMoving = false;
    m_bValidInput = false;
}

void FingerGesture::RaiseOnPinchMove() {
    if (_PinchMoving) _PinchMoving(delta);
    m_bMoving = true;
}
