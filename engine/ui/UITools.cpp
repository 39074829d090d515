/*
 * Builds and switches widget trees and measures the box around their widgets. For bounds, a walk
 * down from the content object carries a matrix into the target space, turns each accepted
 * widget's corners with it and grows one shared box.
 */
#include "engine/ui/UITools.h"

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/UITouchCollider.h"
#include "engine/ui/UIWidget.h"

namespace engine {

GameObject* UITools::AddChild(GameObject* parent, const Prefab& prefab) {
    return Instantiate(prefab, parent ? parent->transform() : nullptr);
}

GameObject* UITools::AddChild(GameObject* parent, std::string_view templatePath) {
    return Instantiate(templatePath, parent ? parent->transform() : nullptr);
}

GameObject* UITools::AddChild(GameObject* parent, const GameObject* original) {
    return Instantiate(original, parent ? parent->transform() : nullptr);
}

GameObject* UITools::AddEmptyChild(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    if (parent) {
        go->transform()->SetParent(parent->transform(), false);
        go->SetLayer(parent->layer());
    }
    return go;
}

// Walks a copy of the child list, since callbacks run by SetActive could re-parent children and
// upset the loop.
void UITools::SetActiveRecursively(GameObject* object, bool active) {
    if (!object) return;
    // Children first when activating, so the whole tree comes up in one activation.
    for (Transform* child : std::vector<Transform*>(object->transform()->children()))
        SetActiveRecursively(child->gameObject(), active);
    object->SetActive(active);
}

void UITools::SetWidgetsEnabled(GameObject* object, bool enabled) {
    if (!object) return;
    for (UIWidget* w : object->GetComponentsInChildren<UIWidget>(true)) w->SetEnabled(enabled);
}

namespace {

// m takes points from t's own space to the target space. The any, lo and hi pointers are the same
// throughout the recursion, so the box grows across branches.
void Collect(const Transform* t, const Matrix4x4& m, bool includeInactive, bool* any, Vector3* lo,
             Vector3* hi) {
    const GameObject* go = t->gameObject();
    // An inactive object makes its whole subtree inactive, so the branch can be dropped here.
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (auto& c : go->components()) {
        auto* w = dynamic_cast<const UIWidget*>(c.get());
        if (!w || (!includeInactive && !w->isActiveAndEnabled())) continue;
        for (const Vector3& p : w->localCorners()) {
            Vector3 v = m.MultiplyPoint3x4(p);
            // The first corner seeds the box. Growing from a zero vector instead would stretch a
            // span of 10 to 20 into 0 to 20.
            if (!*any) {
                *lo = *hi = v;
                *any = true;
            } else {
                *lo = Vector3::Min(*lo, v);
                *hi = Vector3::Max(*hi, v);
            }
        }
    }
    for (const Transform* child : t->children()) {
        Matrix4x4 local = Matrix4x4::TRS(child->localPosition(), child->localRotation(), child->localScale());
        // The child's matrix stands on the right, so a corner goes from child to parent space
        // first and then through m.
        Collect(child, m * local, includeInactive, any, lo, hi);
    }
}

}  // namespace

Bounds UITools::CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content,
                                              bool includeInactive) {
    if (!content) return {};
    Matrix4x4 m = content->localToWorldMatrix();
    // World space is the middle step: content to world, then world to relativeTo.
    if (relativeTo) m = relativeTo->worldToLocalMatrix() * m;
    bool any = false;
    Vector3 lo, hi;
    Collect(content, m, includeInactive, &any, &lo, &hi);
    if (!any) return Bounds(m.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

bool UITools::HasWidgets(const GameObject* object) {
    if (!object) return false;
    return object->GetComponentInChildren<UIWidget>(true) ||
           object->GetComponentInChildren<UITouchCollider>(true);
}

}  // namespace engine
