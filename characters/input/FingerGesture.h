#pragma once
// Recognises a two-finger pinch each time it is polled and reports a signed zoom amount (spreading
// fingers positive); any poll without a pinch reports the end. Only on Android.
#include <array>
#include <vector>

#include "engine/core/Input.h"
#include "engine/math/Vector2.h"
#include "foundation/common/Delegates.h"

class FingerGesture {
  public:
    static constexpr int MaxFinger = 5;

    FingerGesture(ActionFloatDelegate moving, ActionDelegate moveEnd);

    void OnPinchMove();
    void UpdateFingerTouchMap();
    static bool AllFingersMoving(const std::vector<engine::Touch>& touches);
    static bool FingersMovedInOppositeDirections(engine::Vector2 u, engine::Vector2 w);
    // Plus for spreading fingers, minus otherwise, times the mean travel of the two in pixels.
    static float ComputeGapDelta(engine::Vector2 pos0, engine::Vector2 pos1, engine::Vector2 ref0,
                                 engine::Vector2 ref1);
    void EndMove();
    void RaiseOnPinchMove();

    bool IsMoving() const { return m_bMoving; }
    const std::array<engine::Vector2, MaxFinger>& StartPosition() const { return startPos; }
    void SetStartPosition(const std::array<engine::Vector2, MaxFinger>& p) { startPos = p; }
    const std::array<engine::Vector2, MaxFinger>& Position() const { return pos; }
    void SetPosition(const std::array<engine::Vector2, MaxFinger>& p) { pos = p; }

    float delta = 0;
    float minHeight = 0;
    float maxHeight = 0;
    float minWidth = 0;
    float maxWidth = 0;

  private:
    std::array<int, MaxFinger> finger2touchMap{};
    ActionFloatDelegate _PinchMoving;
    ActionDelegate _PinchMoveEnd;
    std::array<engine::Vector2, MaxFinger> startPos{};
    std::array<engine::Vector2, MaxFinger> pos{};
    std::array<engine::Vector2, MaxFinger> prePos{};
    bool m_bMoving = false;
    bool m_bValidInput = false;
};
