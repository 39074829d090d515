/*
 * Forwards each touch callback the component receives to the matching handler, with the owning
 * object as first argument, so one function can serve several objects. Get is the entry point: the
 * caller assigns handlers on the listener it returns, and a callback whose handler is unset does
 * nothing.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

UIEventListener* UIEventListener::Get(GameObject* object) {
    if (!object) return nullptr;
    // Reusing the component keeps the handlers other code has already set on this object.
    if (auto* l = object->GetComponent<UIEventListener>()) return l;
    return object->AddComponent<UIEventListener>();
}

// Each handler is copied before the call: it may replace itself.
void UIEventListener::OnPress(bool pressed) {
    if (auto f = onPress) f(gameObject(), pressed);
}
void UIEventListener::OnClick() {
    if (auto f = onClick) f(gameObject());
}
void UIEventListener::OnHold() {
    if (auto f = onHold) f(gameObject());
}
void UIEventListener::OnDragStart() {
    if (auto f = onDragStart) f(gameObject());
}
void UIEventListener::OnDrag(Vector2 delta) {
    if (auto f = onDrag) f(gameObject(), delta);
}
void UIEventListener::OnDragEnd() {
    if (auto f = onDragEnd) f(gameObject());
}
void UIEventListener::OnDrop(GameObject* dragged) {
    if (auto f = onDrop) f(gameObject(), dragged);
}
void UIEventListener::OnHover(bool over) {
    if (auto f = onHover) f(gameObject(), over);
}
void UIEventListener::OnSelect(bool selected) {
    if (auto f = onSelect) f(gameObject(), selected);
}

void UIEventListener::Register() {
    TypeBuilder<UIEventListener>("UIEventListener");
}

}  // namespace engine
