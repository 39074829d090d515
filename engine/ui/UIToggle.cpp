/*
 * Keeps an on/off value, shows it through a widget's alpha and makes toggles sharing a non-zero
 * group act as radio buttons. Clicks go through SetValue, which turns off the others before
 * raising its own event. Group lookups search the shared list that OnEnable and OnDisable
 * maintain.
 */
#include "engine/ui/UIToggle.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIToggle::Awake() {
    value_ = startsActive;
    Apply();
}

void UIToggle::Apply() {
    if (UIWidget* w = activeSprite.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void UIToggle::SetValue(bool on) {
    if (on == value_) return;
    // Refuses to switch off the group's active toggle, so a call from code obeys the same rule as
    // a click.
    if (!on && group != 0 && !optionCanBeNone && GetActiveToggle(group) == this) return;
    value_ = on;
    Apply();
    if (on && group != 0) {
        // A copy, because an onChange handler may enable or disable toggles and so change live_
        // during the loop.
        auto others = live_;
        for (UIToggle* t : others)
            if (t != this && t->group == group && t->value_) {
                t->value_ = false;
                t->Apply();
                t->onChange.Raise(false);
            }
    }
    onChange.Raise(value_);
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (UIToggle* t : live_)
        if (t->group == group && t->value_) return t;
    return nullptr;
}

void UIToggle::OnClick() {
    if (group != 0 && value_ && !optionCanBeNone) return;
    SetValue(!value_);
}

void UIToggle::OnEnable() {
    live_.push_back(this);
    Apply();
}

void UIToggle::OnDisable() {
    auto it = std::find(live_.begin(), live_.end(), this);
    if (it != live_.end()) live_.erase(it);
}

void UIToggle::Register() {
    TypeBuilder<UIToggle>("UIToggle")
        .Attr("group", &UIToggle::group)
        .Attr("optionCanBeNone", &UIToggle::optionCanBeNone)
        .Attr("startsActive", &UIToggle::startsActive)
        .Attr("activeSprite", &UIToggle::activeSprite);
}

}  // namespace engine
