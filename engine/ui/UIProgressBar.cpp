/*
 * Turns a value from 0 to 1 into what the bar shows: a fill amount on a filled sprite, or a share
 * of the foreground's full size, plus the thumb's place. SetValue clamps, snaps, stores, redraws
 * through ApplyValue and only then raises onChange, so listeners see widgets that already match.
 * Start and ForceUpdate redraw without raising the event.
 */
#include "engine/ui/UIProgressBar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIProgressBar::SetValue(float v) {
    v = Mathf::Clamp01(v);
    // With 5 steps the allowed values are 0, 0.25, 0.5, 0.75 and 1: 0.6 becomes round(2.4) / 4 =
    // 0.5. The test for more than one step also avoids dividing by zero.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    ApplyValue();
    onChange.Raise(value_);
}

void UIProgressBar::ForceUpdate() {
    ApplyValue();
}

void UIProgressBar::Start() {
    // A value set as an attribute is only stored, so this is where it first reaches the widgets.
    ApplyValue();
}

void UIProgressBar::ApplyValue() {
    UIWidget* fg = foreground.Get();
    if (fg) {
        auto* sprite = dynamic_cast<UISprite*>(fg);
        if (sprite && sprite->type() == UISprite::Type::Filled) {
            sprite->SetFillDirection(horizontal() ? UISprite::FillDirection::Horizontal
                                                  : UISprite::FillDirection::Vertical);
            sprite->SetInvert(inverted());
            sprite->SetFillAmount(value_);
        } else {
            // The full size is read once, before the first resize. Reading it again later would
            // scale an already shortened bar: 200 wide at 0.5 becomes 100, and the next update
            // would make it 50.
            if (!sizeKnown_) {
                fullWidth_ = fg->width();
                fullHeight_ = fg->height();
                sizeKnown_ = true;
            }
            if (horizontal()) {
                fg->SetDimensions(static_cast<int>(fullWidth_ * value_), fg->height());
            } else {
                fg->SetDimensions(fg->width(), static_cast<int>(fullHeight_ * value_));
            }
        }
    }
    if (GameObject* th = thumb.Get()) {
        UIWidget* ref = background.Get() ? background.Get() : fg;
        if (ref) {
            float l, b, r, t;
            ref->LocalRect(&l, &b, &r, &t);
            // The foreground may just have been shortened to the value, so the thumb's track is
            // stretched back to the remembered full size, measured from the current left and
            // bottom edges.
            if (ref == fg && sizeKnown_) {
                r = l + fullWidth_;
                t = b + fullHeight_;
            }
            // Inverted bars run from the far end: a value of 0.25 puts the thumb 0.75 of the way
            // from the left or bottom.
            float f = inverted() ? 1 - value_ : value_;
            Vector3 local = horizontal() ? Vector3(l + (r - l) * f, (b + t) * 0.5f, 0)
                                         : Vector3((l + r) * 0.5f, b + (t - b) * f, 0);
            th->transform()->SetPosition(ref->transform()->TransformPoint(local));
        }
    }
}

void UIProgressBar::Register() {
    TypeBuilder<UIProgressBar>("UIProgressBar")
        .Attr("foreground", &UIProgressBar::foreground)
        .Attr("background", &UIProgressBar::background)
        .Attr("thumb", &UIProgressBar::thumb)
        .Attr("fillDirection", &UIProgressBar::fillDirection)
        .Attr("numberOfSteps", &UIProgressBar::numberOfSteps)
        .Attr("value", &UIProgressBar::SetValueAttr);
}

}  // namespace engine
