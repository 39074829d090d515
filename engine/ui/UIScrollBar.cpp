/*
 * Sizes and places the thumb from the bar size and value, and turns a touch back into a value.
 * ApplyValue and SetFromTouch use the same geometry in opposite directions, so a change to one
 * needs the matching change in the other.
 */
#include "engine/ui/UIScrollBar.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIScrollBar::SetBarSize(float size) {
    size = Mathf::Clamp01(size);
    if (size == barSize_) return;
    barSize_ = size;
    ApplyValue();
}

void UIScrollBar::ApplyValue() {
    UIWidget* bg = background.Get();
    UIWidget* fg = foreground.Get();
    if (!bg || !fg) return;
    float l, b, r, t;
    bg->LocalRect(&l, &b, &r, &t);
    float f = inverted() ? 1 - value_ : value_;
    Vector3 center;
    if (horizontal()) {
        float w = (r - l) * barSize_;
        fg->SetDimensions(static_cast<int>(w), fg->height());
        // The thumb travels only the length it leaves uncovered: on a background 200 wide with
        // barSize 0.25 it is 50 wide, and f = 0.5 centres it at l + 25 + 150 x 0.5 = l + 100.
        center = {l + w * 0.5f + (r - l - w) * f, (b + t) * 0.5f, 0};
    } else {
        float h = (t - b) * barSize_;
        fg->SetDimensions(fg->width(), static_cast<int>(h));
        // Vertical bars run from the top down.
        center = {(l + r) * 0.5f, t - h * 0.5f - (t - b - h) * f, 0};
    }
    Vector3 want = bg->transform()->TransformPoint(center);
    // Moving by the gap between centres, read after the resize, works wherever the thumb's pivot
    // is.
    fg->transform()->SetPosition(fg->transform()->position() + (want - fg->worldCenter()));
}

void UIScrollBar::SetFromTouch() {
    const UITouch* touch = UICamera::currentTouch();
    UIWidget* bg = background.Get();
    if (!touch || !bg) return;
    Vector3 local = bg->transform()->InverseTransformPoint(UICamera::ScreenToWorld(touch->position));
    float l, b, r, t;
    bg->LocalRect(&l, &b, &r, &t);
    float f;
    if (horizontal()) {
        float w = (r - l) * barSize_, span = r - l - w;
        // Half the thumb is subtracted so it centres on the touch; a full-length thumb has no
        // travel and gives 0.
        f = span > 0 ? (local.x - l - w * 0.5f) / span : 0;
    } else {
        float h = (t - b) * barSize_, span = t - b - h;
        f = span > 0 ? (t - h * 0.5f - local.y) / span : 0;
    }
    f = Mathf::Clamp01(f);
    SetValue(inverted() ? 1 - f : f);
}

void UIScrollBar::Register() {
    TypeBuilder<UIScrollBar>("UIScrollBar").Base<UISlider>().Attr("barSize", &UIScrollBar::SetBarSize);
}

}  // namespace engine
