/*
 * Fades a widget, or a panel where there is no widget, by blending from and to. Reading and
 * writing look for the target in the same order, so Begin starts from the alpha that the updates
 * will change.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

float TweenAlpha::value() const {
    if (auto* w = GetComponent<UIWidget>()) return w->alpha();
    if (auto* p = GetComponent<UIPanel>()) return p->alpha();
    return 1;
}

void TweenAlpha::SetValue(float alpha) {
    if (auto* w = GetComponent<UIWidget>()) {
        w->SetAlpha(alpha);
    } else if (auto* p = GetComponent<UIPanel>()) {
        p->SetAlpha(alpha);
    }
}

void TweenAlpha::OnUpdate(float factor, bool) {
    // From 0.2 to 1, a factor of 0.5 gives 0.6.
    SetValue(from + (to - from) * factor);
}

TweenAlpha* TweenAlpha::Begin(GameObject* object, float duration, float alpha) {
    if (!object) return nullptr;
    auto* t = BeginTween<TweenAlpha>(object, duration);
    t->from = t->value();
    t->to = alpha;
    // With no time to play, the end value is applied at once and the tween is switched off.
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
    return t;
}

void TweenAlpha::Register() {
    TypeBuilder<TweenAlpha>("TweenAlpha")
        .Base<UITweener>()
        .Attr("from", &TweenAlpha::from)
        .Attr("to", &TweenAlpha::to);
}

}  // namespace engine
