/*
 * Turns a press or drag into a value: the touch is brought into the local space of the background,
 * or of the foreground when there is none, and its share of that rectangle goes to SetValue.
 */
#include "engine/ui/UISlider.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UISlider::SetFromTouch() {
    const UITouch* touch = UICamera::currentTouch();
    UIWidget* ref = background.Get() ? background.Get() : foreground.Get();
    if (!touch || !ref) return;
    Vector3 local = ref->transform()->InverseTransformPoint(UICamera::ScreenToWorld(touch->position));
    float l, b, r, t;
    ref->LocalRect(&l, &b, &r, &t);
    // The foreground's current rectangle may be shorter than the whole bar, so its known full size
    // is used instead.
    if (ref == foreground.Get() && sizeKnown_) {
        r = l + fullWidth_;
        t = b + fullHeight_;
    }
    float f = horizontal() ? (r > l ? (local.x - l) / (r - l) : 0) : (t > b ? (local.y - b) / (t - b) : 0);
    SetValue(inverted() ? 1 - f : f);
}

void UISlider::OnPress(bool pressed) {
    if (pressed) SetFromTouch();
}

void UISlider::OnDrag(Vector2) {
    SetFromTouch();
}

void UISlider::Register() {
    TypeBuilder<UISlider>("UISlider").Base<UIProgressBar>();
}

}  // namespace engine
