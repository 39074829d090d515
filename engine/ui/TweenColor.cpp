/*
 * Blends a widget's colour between two ends, with Begin taking the current colour as the start.
 * Without a widget, value() reads white and SetValue does nothing.
 */
#include "engine/ui/TweenColor.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Color TweenColor::value() const {
    auto* w = GetComponent<UIWidget>();
    return w ? w->color() : Color::white();
}

void TweenColor::SetValue(const Color& c) {
    if (auto* w = GetComponent<UIWidget>()) w->SetColor(c);
}

void TweenColor::OnUpdate(float factor, bool) {
    // Unclamped, so a factor outside 0 to 1 carries the colour past its ends.
    SetValue(Color::LerpUnclamped(from, to, factor));
}

TweenColor* TweenColor::Begin(GameObject* object, float duration, const Color& color) {
    if (!object) return nullptr;
    auto* t = BeginTween<TweenColor>(object, duration);
    t->from = t->value();
    t->to = color;
    // Zero or negative durations jump straight to the target colour.
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
    return t;
}

void TweenColor::Register() {
    TypeBuilder<TweenColor>("TweenColor")
        .Base<UITweener>()
        .Attr("from", &TweenColor::from)
        .Attr("to", &TweenColor::to);
}

}  // namespace engine
