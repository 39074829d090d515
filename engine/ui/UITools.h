#pragma once
// Widget tree helpers: add a child (from a template or empty) under a parent, recursive activation,
// and widget bounds in world space or relative to a transform.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"

namespace engine {

class Prefab;
class Transform;

class UITools {
  public:
    // A copy of a template (or of a live object built from one) under the parent, with a reset local
    // transform and the parent's layer. Null (and a log line) when the template is missing.
    static GameObject* AddChild(GameObject* parent, const Prefab& prefab);
    static GameObject* AddChild(GameObject* parent, std::string_view templatePath);
    static GameObject* AddChild(GameObject* parent, const GameObject* original);
    // A new empty child with the parent's layer.
    static GameObject* AddEmptyChild(GameObject* parent, const std::string& name = "GameObject");
    // A new child carrying a widget of type T at the given depth.
    template <typename T>
    static T* AddWidget(GameObject* parent, int depth = 0, const std::string& name = "Widget") {
        GameObject* go = AddEmptyChild(parent, name);
        T* w = go->AddComponent<T>();
        w->SetDepth(depth);
        return w;
    }

    // Activates or deactivates the object and every descendant (each object's own flag).
    static void SetActiveRecursively(GameObject* object, bool active);
    // Enables or disables every widget on and under the object; the objects stay active.
    static void SetWidgetsEnabled(GameObject* object, bool enabled);

    // Bounds of the live widgets on and under `content`, relative to `relativeTo` (world when null).
    // Empty bounds (zero size at the content's origin) when there are none.
    static Bounds CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content,
                                                bool includeInactive = false);
    static Bounds CalculateAbsoluteWidgetBounds(const Transform* content) {
        return CalculateRelativeWidgetBounds(nullptr, content);
    }
    // Whether anything drawable or touchable lies on or under the object.
    static bool HasWidgets(const GameObject* object);

    // Draw order and panels are computed every frame; kept for callers that ask for a refresh.
    static void MarkParentAsChanged(GameObject*) {}
};

}  // namespace engine
