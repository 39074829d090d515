/*
 * Runs one drag of an item as a small state machine around dragging_. OnDragStart checks the
 * restriction and sets the flag; moves and the end act only while it is set, so a refused gesture
 * reaches none of the hooks. By default the item's collider is off during the drag, and both the
 * release and OnDisable restore it.
 */
#include "engine/ui/UIDragDropItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouchCollider.h"

namespace engine {

void UIDragDropItem::OnPress(bool pressed) {
    if (pressed) pressTime_ = Time::realtimeSinceStartup();
}

void UIDragDropItem::OnDragStart() {
    if (!interactable || dragging_) return;
    const UITouch* touch = UICamera::currentTouch();
    Vector2 d = touch ? touch->totalDelta : Vector2::zero();
    switch (restriction) {
        case Restriction::None:
            break;
        case Restriction::Horizontal:
            // A movement of (6, 8) is refused here; equal amounts pass both direction tests, as
            // does a missing touch with its zero movement.
            if (std::fabs(d.x) < std::fabs(d.y)) return;
            break;
        case Restriction::Vertical:
            if (std::fabs(d.x) > std::fabs(d.y)) return;
            break;
        case Restriction::PressAndHold:
            if (Time::realtimeSinceStartup() - pressTime_ < pressAndHoldDelay) return;
            break;
    }
    dragging_ = true;
    startPosition_ = transform()->localPosition();
    OnDragDropStart();
}

void UIDragDropItem::OnDrag(Vector2 delta) {
    if (dragging_) OnDragDropMove(Vector3(delta.x, delta.y, 0));
}

void UIDragDropItem::OnDragEnd() {
    if (!dragging_) return;
    // Cleared before the hooks run, so a hook that disables the item does not make OnDisable end
    // the drag a second time.
    dragging_ = false;
    OnDragDropRelease(UICamera::hoveredObject());
    OnDragDropEnd();
}

void UIDragDropItem::OnDisable() {
    if (!dragging_) return;
    dragging_ = false;
    // The item stays where it is, with no release or end hook. Either term keeps the collider on,
    // so one switched on during the drag is not switched off.
    if (auto* c = GetComponent<UITouchCollider>()) c->SetEnabled(colliderWasEnabled_ || c->enabled());
}

void UIDragDropItem::OnDragDropStart() {
    if (auto* c = GetComponent<UITouchCollider>()) {
        colliderWasEnabled_ = c->enabled();
        c->SetEnabled(false);
    }
}

void UIDragDropItem::OnDragDropMove(const Vector3& worldDelta) {
    transform()->SetPosition(transform()->position() + worldDelta);
}

void UIDragDropItem::OnDragDropRelease(GameObject* surface) {
    if (auto* c = GetComponent<UITouchCollider>()) c->SetEnabled(colliderWasEnabled_ || c->enabled());
    if (dropTest && !dropTest(surface, transform()->position()))
        transform()->SetLocalPosition(startPosition_);
}

void UIDragDropItem::Register() {
    TypeBuilder<UIDragDropItem>("UIDragDropItem")
        .Attr("restriction", &UIDragDropItem::restriction)
        .Attr("pressAndHoldDelay", &UIDragDropItem::pressAndHoldDelay)
        .Attr("interactable", &UIDragDropItem::interactable);
}

}  // namespace engine
