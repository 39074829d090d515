#pragma once
// One pin of the needle lock: closed at rest, or pushed up and open for the rest of the game.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class LockChip : public engine::Component {
  public:
    static constexpr float UP_MOVE_TIME = 0.6f;  // seconds of the rise
    static constexpr float UP_MOVE_HEIGHT = 25;  // UI units

    engine::Vector3 _vtInitPos;  // the resting position, taken when the pin first runs
    bool m_bOpenState = false;

    bool IsOpen() const { return m_bOpenState; }
    // Opens the pin with its rise; returns the rise time in seconds.
    float UpMove();
    // Closed and back at rest.
    void Reset();

    void Start() override;
    static void Register();
};
