/*
 * Passes presses and drags to a scroll view, looked up among the parents whenever the handle is
 * empty.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

UIScrollView* UIDragScrollView::Find() {
    if (!scrollView.Get()) scrollView = GetComponentInParent<UIScrollView>();
    return scrollView.Get();
}

void UIDragScrollView::Start() {
    Find();
}

void UIDragScrollView::OnDisable() {
    // A widget disabled mid-press sends the release itself, so the view is not left pressed.
    if (pressed_)
        if (UIScrollView* sv = scrollView.Get()) sv->Press(false);
    pressed_ = false;
}

void UIDragScrollView::OnPress(bool pressed) {
    UIScrollView* sv = Find();
    if (!sv) return;
    // Repeats are dropped, so this component sends presses and releases strictly in turn.
    if (pressed == pressed_) return;
    pressed_ = pressed;
    sv->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (UIScrollView* sv = Find()) sv->Drag(delta);
}

void UIDragScrollView::Register() {
    TypeBuilder<UIDragScrollView>("UIDragScrollView").Attr("scrollView", &UIDragScrollView::scrollView);
}

}  // namespace engine
