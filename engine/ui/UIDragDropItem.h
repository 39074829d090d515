#pragma once
// An item the player drags and drops: follows the finger once a drag starts, with overridable hooks
// for the start, each move, the release (with the surface under the finger) and the drop test.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIEnumField.h"
#include "engine/ui/UITouchReceiver.h"

namespace engine {

class UIDragDropItem : public Component, public UITouchReceiver {
  public:
    enum class Restriction { None, Horizontal, Vertical, PressAndHold };

    // Which drags start a drag-and-drop: any, mostly sideways, mostly up-down, or after a hold.
    Restriction restriction = Restriction::None;
    float pressAndHoldDelay = 1;  // real seconds, for PressAndHold
    bool interactable = true;
    // Decides whether a release over a surface is a valid drop (world position of the item); when it
    // says no, the item goes back to where the drag began. None = every drop is valid.
    std::function<bool(GameObject* surface, const Vector3& worldPosition)> dropTest;

    bool isDragging() const { return dragging_; }
    // Local position at the start of the current (or last) drag.
    const Vector3& dragStartPosition() const { return startPosition_; }

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;
    void OnDisable() override;
    static void Register();

  protected:
    // Hooks, in this order in a drag. The defaults: switch the item's collider off (so the release sees
    // the surface below), move the item with the finger, then turn the collider back on and apply the
    // drop test.
    virtual void OnDragDropStart();
    virtual void OnDragDropMove(const Vector3& worldDelta);
    virtual void OnDragDropRelease(GameObject* surface);
    virtual void OnDragDropEnd() {}

  private:
    bool dragging_ = false;
    bool colliderWasEnabled_ = false;
    float pressTime_ = 0;
    Vector3 startPosition_;
};

}  // namespace engine

ENGINE_UI_ENUM_FIELD(engine::UIDragDropItem::Restriction, "None", "Horizontal", "Vertical", "PressAndHold")
