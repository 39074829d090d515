/*
 * Turns touch callbacks into a click event and tweened colour or scale feedback on a target
 * object. Start records the target's colour and scale at rest, and a release, a hover exit or a
 * re-enable returns to those values. Until Start has run, press, hover and enable changes start no
 * tween, because the rest values are still only the member defaults.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UITouchCollider.h"
#include "engine/ui/UIWidget.h"

namespace engine {

GameObject* UIButton::Target() const {
    GameObject* t = tweenTarget.Get();
    return t ? t : gameObject();
}

void UIButton::Start() {
    GameObject* target = Target();
    if (auto* w = target->GetComponent<UIWidget>()) defaultColor_ = w->color();
    defaultScale_ = target->transform()->localScale();
    started_ = true;
    // Catches a button disabled before Start, when SetIsEnabled could only store the flag and
    // switch the collider.
    if (!isEnabled_) TweenTo(disabledColor, defaultScale_);
}

void UIButton::TweenTo(const Color& c, const Vector3& scale) {
    GameObject* target = Target();
    if (useColors && target->GetComponent<UIWidget>()) TweenColor::Begin(target, duration, c);
    // Tests the pressedScale setting, not the scale passed in, so the tween back to rest also
    // runs; with (1, 1, 1) the target's scale is left alone.
    if (pressedScale != Vector3::one()) TweenScale::Begin(target, duration, scale);
}

void UIButton::SetIsEnabled(bool enabled) {
    if (enabled == isEnabled_) return;
    isEnabled_ = enabled;
    if (auto* c = GetComponent<UITouchCollider>()) c->SetEnabled(enabled);
    if (started_) TweenTo(enabled ? defaultColor_ : disabledColor, defaultScale_);
}

void UIButton::OnDisable() {
    if (!started_) return;
    // Leave the target at rest when the button goes away mid-press.
    GameObject* target = Target();
    if (useColors)
        if (auto* w = target->GetComponent<UIWidget>())
            w->SetColor(isEnabled_ ? defaultColor_ : disabledColor);
    if (pressedScale != Vector3::one()) target->transform()->SetLocalScale(defaultScale_);
}

void UIButton::OnPress(bool pressed) {
    if (!isEnabled_ || !started_) return;
    if (pressed) {
        // pressedScale is a factor on the resting scale: 2 at rest with 0.9 gives 1.8 while held.
        TweenTo(pressedColor, Vector3::Scale(defaultScale_, pressedScale));
    } else {
        TweenTo(defaultColor_, defaultScale_);
    }
}

void UIButton::OnClick() {
    if (isEnabled_) onClick.Raise();
}

void UIButton::OnHover(bool over) {
    if (!isEnabled_ || !started_) return;
    TweenTo(over ? hoverColor : defaultColor_, defaultScale_);
}

void UIButton::Register() {
    TypeBuilder<UIButton>("UIButton")
        .Attr("tweenTarget", &UIButton::tweenTarget)
        .Attr("useColors", &UIButton::useColors)
        .Attr("hoverColor", &UIButton::hoverColor)
        .Attr("pressedColor", &UIButton::pressedColor)
        .Attr("disabledColor", &UIButton::disabledColor)
        .Attr("pressedScale", &UIButton::pressedScale)
        .Attr("duration", &UIButton::duration)
        .Attr("isEnabled", &UIButton::SetIsEnabled);
}

}  // namespace engine
