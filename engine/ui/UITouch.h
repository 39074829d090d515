#pragma once
// One finger's state as the touch dispatch tracks it.
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

struct UITouch {
    int fingerId = 0;
    Vector2 position;            // screen pixels, origin bottom left
    Vector2 delta;               // UI units moved since the last event
    Vector2 totalDelta;          // UI units moved since the press
    Handle<GameObject> pressed;  // the object the finger went down on (none when it missed)
    Handle<GameObject> current;  // the object under the finger at the last hit test
    Handle<GameObject> dragged;  // set once a drag has started
    bool dragStarted = false;
    float pressTime = 0;  // real time since start-up of the press
    long long pressFrame = 0;
};

}  // namespace engine
