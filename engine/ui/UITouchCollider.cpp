/*
 * Supplies an object's touch rectangle and keeps the shared list of enabled colliders, which
 * OnEnable and OnDisable maintain.
 */
#include "engine/ui/UITouchCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UITouchCollider::LocalRect(float* left, float* bottom, float* right, float* top) const {
    if (autoFit) {
        // Without a widget this falls through to the collider's own numbers: center.x 10 and
        // size.x 100 give left -40 and right 60.
        if (auto* w = GetComponent<UIWidget>()) {
            w->LocalRect(left, bottom, right, top);
            return;
        }
    }
    *left = center.x - size.x * 0.5f;
    *right = center.x + size.x * 0.5f;
    *bottom = center.y - size.y * 0.5f;
    *top = center.y + size.y * 0.5f;
}

UITouchCollider* UITouchCollider::AddTo(GameObject* object) {
    if (!object) return nullptr;
    if (auto* c = object->GetComponent<UITouchCollider>()) return c;
    return object->AddComponent<UITouchCollider>();
}

void UITouchCollider::OnEnable() {
    live_.push_back(this);
}

void UITouchCollider::OnDisable() {
    auto it = std::find(live_.begin(), live_.end(), this);
    // The entry may already be gone if ClearRegistry ran while the collider was enabled.
    if (it != live_.end()) live_.erase(it);
}

void UITouchCollider::Register() {
    TypeBuilder<UITouchCollider>("UITouchCollider")
        .Attr("autoFit", &UITouchCollider::autoFit)
        .Attr("center", &UITouchCollider::center)
        .Attr("size", &UITouchCollider::size);
}

}  // namespace engine
