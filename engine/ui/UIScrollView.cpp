/*
 * Turns touches, scroll bar changes and drag amounts into moves of the panel, which all end in
 * MoveRelative. Press arms a drag, Drag moves the content and gathers momentum, and the last
 * release may start a spring; LateUpdate then plays out momentum and spring frame by frame.
 * Content bounds are measured in the panel's own space, so scrolling shows up there as a moving
 * clip region over fixed content. View and bars update each other, and updatingBars_ is the shared
 * guard that stops this from going round in a loop.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UITools.h"

namespace engine {
namespace {

// Momentum decays at this rate per second; the glide after release covers momentum x kGlide.
constexpr float kMomentumDecay = 9.0f;
// LateUpdate hands out (1 - decay) of the remaining momentum times this in each frame. The shares
// add up to momentum x kGlide at any frame rate.
constexpr float kGlide = 6.67f;
constexpr float kSpringStrength = 13.0f;

}  // namespace

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

Bounds UIScrollView::bounds() const {
    return UITools::CalculateRelativeWidgetBounds(transform(), transform());
}

bool UIScrollView::ShouldMove(int axis) const {
    if (!disableDragIfFits) return true;
    UIPanel* p = panel();
    if (!p) return false;
    Bounds b = bounds();
    Vector2 view = p->GetViewSize();
    // The soft edge counts on both sides: a view 300 wide with softness 10 gives a limit of 300 -
    // 20 + 0.5 = 280.5, so content 280 wide stays put and content 281 wide moves.
    Vector2 soft = p->hasClipping() ? p->clipSoftness() * 2.0f : Vector2::zero();
    return axis == 0 ? b.size().x > view.x - soft.x + 0.5f : b.size().y > view.y - soft.y + 0.5f;
}

bool UIScrollView::canMoveHorizontally() const {
    return (movement == Movement::Horizontal || movement == Movement::Unrestricted) && ShouldMove(0);
}

bool UIScrollView::canMoveVertically() const {
    return (movement == Movement::Vertical || movement == Movement::Unrestricted) && ShouldMove(1);
}

void UIScrollView::Start() {
    if (!panel())
        Log::Error("UIScrollView on " + transform()->Path() + " needs a UIPanel on the same object");
    for (int axis = 0; axis < 2; ++axis) {
        UIProgressBar* bar = (axis == 0 ? horizontalScrollBar : verticalScrollBar).Get();
        if (!bar) continue;
        // The callback finds the view through a handle, so a bar that outlives the view calls
        // nothing.
        Handle<UIScrollView> self(this);
        bar->onChange.Subscribe(OwnerRef(this), [self, axis](float v) {
            if (UIScrollView* sv = self.Get()) sv->OnScrollBar(axis, v);
        });
    }
    UpdateScrollbars();
}

void UIScrollView::OnScrollBar(int axis, float value) {
    // A change that comes while the view itself is setting the bars is an echo, not a scroll
    // request.
    if (updatingBars_) return;
    dragAmount_[axis] = value;
    // Held during the move so that MoveRelative doesn't write back to the bar that is being
    // changed. The other axis keeps its last stored amount.
    updatingBars_ = true;
    SetDragAmount(dragAmount_[0], dragAmount_[1], false);
    updatingBars_ = false;
}

void UIScrollView::MoveRelative(const Vector3& offset) {
    UIPanel* p = panel();
    if (!p) return;
    transform()->SetLocalPosition(transform()->localPosition() + offset);
    // The opposite shift keeps the visible window in place on screen while the content moves under
    // it. Changing one without the other would drag the window along.
    p->SetClipOffset(p->clipOffset() - Vector2(offset.x, offset.y));
    UpdateScrollbars();
}

void UIScrollView::MoveAbsolute(const Vector3& worldOffset) {
    // Converting both the offset and the origin and subtracting them cancels the transform's
    // translation, leaving a pure offset.
    Vector3 a = transform()->InverseTransformPoint(worldOffset);
    Vector3 b = transform()->InverseTransformPoint(Vector3::zero());
    MoveRelative(a - b);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    UIPanel* p = panel();
    if (!p) return false;
    Bounds b = bounds();
    Vector3 c = p->CalculateConstrainOffset(b.min().xy(), b.max().xy());
    if (!canMoveHorizontally()) c.x = 0;
    if (!canMoveVertically()) c.y = 0;
    // A correction of 0.1 units or less counts as inside, which keeps rounding from starting
    // endless tiny springs.
    if (c.sqrMagnitude() <= 0.01f) return false;
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        // Only the target is stored here; LateUpdate does the moving. Every other drag effect
        // takes the immediate branch, even when instant is false.
        springTarget_ = transform()->localPosition() + c;
        springing_ = true;
    } else {
        MoveRelative(c);
        momentum_ = Vector3::zero();
        springing_ = false;
    }
    return true;
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    UIPanel* p = panel();
    if (!p) return;
    Bounds b = bounds();
    // Bounds that are flat on either axis leave the content where it is, on both axes.
    if (b.min().x == b.max().x || b.min().y == b.max().y) return;
    Vector4 clip = p->finalClipRegion();
    float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
    // These are the limits of the clip centre. Content from 0 to 1000 in a view 200 wide without
    // softness gives 100 to 900, so x = 0.25 means a centre of 300. Moving by clip.x - 300 gets
    // there, since the clip shifts the opposite way.
    float left = b.min().x + hx, right = b.max().x - hx, bottom = b.min().y + hy, top = b.max().y - hy;
    if (p->hasClipping()) {
        // Widening the range by the softness lets the content's outer edges scroll clear of the
        // faded border.
        left -= p->clipSoftness().x;
        right += p->clipSoftness().x;
        bottom -= p->clipSoftness().y;
        top += p->clipSoftness().y;
    }
    // Content smaller than the view stays at its top left.
    if (right < left) right = left;
    if (bottom > top) bottom = top;
    float ox = left + (right - left) * Mathf::Clamp01(x);
    float oy = top + (bottom - top) * Mathf::Clamp01(y);
    Vector3 move;
    if (canMoveHorizontally()) move.x = clip.x - ox;
    if (canMoveVertically()) move.y = clip.y - oy;
    // MoveRelative refreshes the bars itself, so the guard is raised when the caller wants them
    // left alone. The earlier value is restored, not false, because OnScrollBar may already hold
    // the guard.
    bool wasUpdating = updatingBars_;
    updatingBars_ = updatingBars_ || !updateScrollbars;
    MoveRelative(move);
    updatingBars_ = wasUpdating;
    if (updateScrollbars) UpdateScrollbars();
}

void UIScrollView::ResetPosition() {
    // Left running, momentum or a spring would carry the content away again on the next
    // LateUpdate.
    momentum_ = Vector3::zero();
    springing_ = false;
    SetDragAmount(0, 0, false);
    UpdateScrollbars();
}

void UIScrollView::UpdateScrollbars() {
    UIProgressBar* bars[2] = {horizontalScrollBar.Get(), verticalScrollBar.Get()};
    if ((!bars[0] && !bars[1]) || updatingBars_) return;
    UIPanel* p = panel();
    if (!p) return;
    Bounds b = bounds();
    Vector4 clip = p->finalClipRegion();
    // The view is measured inside the soft edges, matching the range in SetDragAmount, so amounts
    // read here and set there agree.
    Vector2 soft = p->hasClipping() ? p->clipSoftness() : Vector2::zero();
    float vMin[2] = {clip.x - clip.z * 0.5f + soft.x, clip.y - clip.w * 0.5f + soft.y};
    float vMax[2] = {clip.x + clip.z * 0.5f - soft.x, clip.y + clip.w * 0.5f - soft.y};
    float cMin[2] = {b.min().x, b.min().y}, cMax[2] = {b.max().x, b.max().y};
    updatingBars_ = true;
    for (int a = 0; a < 2; ++a) {
        float content = cMax[a] - cMin[a], view = vMax[a] - vMin[a];
        // With content 1000 long and a view of 200, the range is 800; a view starting 200 past the
        // content's edge gives 200 / 800 = 0.25 and a thumb of 0.2. Content that fits gives 0 and
        // a full-length thumb.
        float range = content - view;
        // Horizontal runs from the left edge, vertical from the top edge.
        float v = range > 0 ? (a == 0 ? (vMin[a] - cMin[a]) / range : (cMax[a] - vMax[a]) / range) : 0;
        dragAmount_[a] = Mathf::Clamp01(v);
        if (!bars[a]) continue;
        if (auto* sb = dynamic_cast<UIScrollBar*>(bars[a]))
            sb->SetBarSize(content > 0 ? Mathf::Clamp01(view / content) : 1);
        bars[a]->SetValue(dragAmount_[a]);
    }
    updatingBars_ = false;
}

void UIScrollView::Press(bool pressed) {
    UIPanel* p = panel();
    if (!p) return;
    pressCount_ += pressed ? 1 : -1;
    // OnDisable zeroes the count while fingers may still be down, so a late release must not take
    // it below zero.
    if (pressCount_ < 0) pressCount_ = 0;
    if (pressed) {
        // Only the first finger arms a drag, and only the last release ends it.
        if (pressCount_ > 1) return;
        // If neither axis can move, pressed_ stays false and the drags and release that follow are
        // ignored.
        if (!canMoveHorizontally() && !canMoveVertically()) return;
        pressed_ = true;
        dragStarted_ = false;
        momentum_ = Vector3::zero();
        springing_ = false;
        return;
    }
    if (pressCount_ > 0 || !pressed_) return;
    pressed_ = false;
    if (restrictWithinPanel && p->clipping() != UIPanel::Clipping::None)
        RestrictWithinBounds(dragEffect == DragEffect::None);
    if (dragStarted_) {
        dragStarted_ = false;
        onDragFinished.Raise();
    }
}

void UIScrollView::Drag(Vector2 delta) {
    UIPanel* p = panel();
    if (!pressed_ || !p) return;
    if (!dragStarted_) {
        dragStarted_ = true;
        onDragStarted.Raise();
    }
    Vector3 offset(delta.x, delta.y, 0);
    if (!canMoveHorizontally()) offset.x = 0;
    if (!canMoveVertically()) offset.y = 0;
    if (dragEffect != DragEffect::None)
        momentum_ = Vector3::Lerp(momentum_, momentum_ + offset * (0.01f * momentumAmount), 0.67f);
    bool clips = p->clipping() != UIPanel::Clipping::None;
    if (restrictWithinPanel && clips && dragEffect == DragEffect::MomentumAndSpring) {
        // Past the edge the content follows at half speed.
        Bounds b = bounds();
        Vector3 c = p->CalculateConstrainOffset(b.min().xy(), b.max().xy());
        if (!canMoveHorizontally()) c.x = 0;
        if (!canMoveVertically()) c.y = 0;
        // The overshoot is measured before this move, and up to 1 unit of it still counts as
        // inside. Halving the momentum too weakens a fling that is released past the edge.
        if (c.magnitude() > 1) {
            MoveAbsolute(offset * 0.5f);
            momentum_ *= 0.5f;
        } else {
            MoveAbsolute(offset);
        }
    } else {
        MoveAbsolute(offset);
    }
    // Without a spring the edge is hard: the content is put back within the same call, and
    // momentum is cleared with it.
    if (restrictWithinPanel && clips && dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true);
}

void UIScrollView::LateUpdate() {
    UIPanel* p = panel();
    if (!p) return;
    // Scrolling follows real time, so paused screens still scroll.
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    bool was = moving_;
    moving_ = false;
    // A finger that holds still lets the momentum die away.
    if (pressed_) momentum_ *= std::exp(-kMomentumDecay * dt);
    if (!pressed_ && momentum_.sqrMagnitude() > 1e-8f) {
        float decay = std::exp(-kMomentumDecay * dt);
        Vector3 offset = momentum_ * ((1 - decay) * kGlide);
        momentum_ *= decay;
        MoveAbsolute(offset);
        // Reaching the edge ends the glide. The call has either armed the spring, which starts in
        // the block below, or already moved the content back.
        if (restrictWithinPanel && p->clipping() != UIPanel::Clipping::None && RestrictWithinBounds(false))
            momentum_ = Vector3::zero();
        if (momentum_.sqrMagnitude() <= 1e-8f) momentum_ = Vector3::zero();
        onMomentumMove.Raise();
        moving_ = true;
    }
    if (springing_) {
        Vector3 pos = transform()->localPosition();
        // Covers a share of the remaining distance that depends on dt, about 19% at 60 frames per
        // second, so the pace is the same at other frame rates.
        Vector3 next = Vector3::LerpUnclamped(pos, springTarget_, 1 - std::exp(-kSpringStrength * dt));
        // The approach alone would never quite arrive, so the last 0.01 units are closed in one
        // step.
        if ((springTarget_ - next).sqrMagnitude() < 1e-4f) {
            next = springTarget_;
            springing_ = false;
        }
        MoveRelative(next - pos);
        moving_ = true;
    }
    // Raised on the first frame with neither glide nor spring; moves made directly by the finger
    // don't count as moving here.
    if (was && !moving_) onStoppedMoving.Raise();
}

void UIScrollView::OnDisable() {
    // Releases may not arrive while disabled, and a leftover count would make the next press look
    // like a second finger.
    pressCount_ = 0;
    pressed_ = false;
    dragStarted_ = false;
}

void UIScrollView::Register() {
    TypeBuilder<UIScrollView>("UIScrollView")
        .Attr("movement", &UIScrollView::movement)
        .Attr("dragEffect", &UIScrollView::dragEffect)
        .Attr("restrictWithinPanel", &UIScrollView::restrictWithinPanel)
        .Attr("disableDragIfFits", &UIScrollView::disableDragIfFits)
        .Attr("momentumAmount", &UIScrollView::momentumAmount)
        .Attr("horizontalScrollBar", &UIScrollView::horizontalScrollBar)
        .Attr("verticalScrollBar", &UIScrollView::verticalScrollBar)
        .Method("ResetPosition", &UIScrollView::ResetPosition);
}

}  // namespace engine
