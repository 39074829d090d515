#pragma once
// Touch events a component receives when its object's touch collider is pressed, clicked, dragged...
// Components mix this in; the touch dispatch calls every live receiver on the touched object.
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

class UITouchReceiver {
  public:
    virtual ~UITouchReceiver() = default;
    // A finger went down (true) or came up (false) on the object.
    virtual void OnPress(bool /*pressed*/) {}
    // Press and release on the object with less movement than the drag threshold.
    virtual void OnClick() {}
    // Every frame after the press while the finger stays down.
    virtual void OnHold() {}
    virtual void OnDragStart() {}
    // UI units moved since the last drag event (the first carries the whole move so far).
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // Something dragged from another object was released over this one.
    virtual void OnDrop(GameObject* /*dragged*/) {}
    // The mouse entered (true) or left (false) the object.
    virtual void OnHover(bool /*over*/) {}
    // The object became (true) or stopped being (false) the last pressed one.
    virtual void OnSelect(bool /*selected*/) {}
};

}  // namespace engine
