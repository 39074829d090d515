/*
 * Gives a 2D element its size, pivot, alpha and geometry. The corners, centres and bounds all
 * derive from LocalRect, which places the rectangle around the object's origin by the pivot.
 * Visibility combines the enabled state, the alpha multiplied up the parent chain and the panel's
 * clipping. Enabled widgets are kept in a shared list.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIPanel.h"

namespace engine {

UIWidget::UIWidget() : order_(nextOrder_++) {}

void UIWidget::SetWidth(int w) {
    SetDimensions(w, height_);
}
void UIWidget::SetHeight(int h) {
    SetDimensions(width_, h);
}

void UIWidget::SetDimensions(int w, int h) {
    width_ = w < 0 ? 0 : w;
    height_ = h < 0 ? 0 : h;
}

// Relies on the enum running row by row from the top, three per row. Right is 5, so x = (5 % 3) *
// 0.5 = 1 and y = 1 - (5 / 3) * 0.5 = 0.5 with integer division.
Vector2 UIWidget::PivotOffset(Pivot pivot) {
    int p = static_cast<int>(pivot);
    float x = static_cast<float>(p % 3) * 0.5f;
    float y = 1.0f - static_cast<float>(p / 3) * 0.5f;
    return {x, y};
}

void UIWidget::SetPivot(Pivot pivot) {
    if (pivot == pivot_) return;
    // Keep the rectangle where it is on screen: move the object by the pivot's shift.
    Vector2 before = pivotOffset();
    Vector2 after = PivotOffset(pivot);
    pivot_ = pivot;
    // The shift is in the object's own space: Center to TopLeft at 100 x 100 gives (-50, 50).
    Vector3 shift((after.x - before.x) * width_, (after.y - before.y) * height_, 0);
    Transform* t = transform();
    // localPosition is in the parent's space, so the shift is scaled first and then rotated, as
    // the object's own points are.
    t->SetLocalPosition(t->localPosition() + t->localRotation() * Vector3::Scale(shift, t->localScale()));
}

void UIWidget::LocalRect(float* left, float* bottom, float* right, float* top) const {
    Vector2 po = pivotOffset();
    *left = -po.x * width_;
    *bottom = -po.y * height_;
    *right = *left + width_;
    *top = *bottom + height_;
}

std::array<Vector3, 4> UIWidget::localCorners() const {
    float l, b, r, t;
    LocalRect(&l, &b, &r, &t);
    return {Vector3(l, b, 0), Vector3(l, t, 0), Vector3(r, t, 0), Vector3(r, b, 0)};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    auto c = localCorners();
    for (auto& p : c) p = transform()->TransformPoint(p);
    return c;
}

Vector3 UIWidget::localCenter() const {
    float l, b, r, t;
    LocalRect(&l, &b, &r, &t);
    return {(l + r) * 0.5f, (b + t) * 0.5f, 0};
}

Vector3 UIWidget::worldCenter() const {
    return transform()->TransformPoint(localCenter());
}

Bounds UIWidget::CalculateBounds(const Transform* relativeTo) const {
    auto c = worldCorners();
    Bounds b;
    for (int i = 0; i < 4; ++i) {
        Vector3 p = relativeTo ? relativeTo->InverseTransformPoint(c[i]) : c[i];
        if (i == 0) {
            // Starts from the first corner, not the default box, so the origin is not pulled into
            // the bounds.
            b = Bounds(p, Vector3::zero());
        } else {
            b.Encapsulate(p);
        }
    }
    return b;
}

float UIWidget::finalAlpha() const {
    float a = 1;
    // Starts at this object, so its own alpha counts too. A widget at 0.5 under a panel at 0.5
    // ends at 0.25; disabled components leave the product unchanged.
    for (const Transform* t = transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (auto* w = go->GetComponent<UIWidget>(); w && w->isActiveAndEnabled()) a *= w->alpha();
        if (auto* p = go->GetComponent<UIPanel>(); p && p->isActiveAndEnabled()) a *= p->alpha();
    }
    return a;
}

UIPanel* UIWidget::panel() const {
    return UIPanel::Find(transform());
}

bool UIWidget::isVisible() const {
    if (!isActiveAndEnabled() || finalAlpha() <= 0.001f) return false;
    UIPanel* p = panel();
    // The panel is asked about the centre point alone, and without a panel nothing clips.
    return !p || p->IsVisible(worldCenter());
}

void UIWidget::Awake() {
    // A negative value means that no alpha was set by attribute, so the colour keeps its own.
    if (pendingAlpha_ >= 0) SetAlpha(pendingAlpha_);
    pendingAlpha_ = -1;
}

void UIWidget::OnEnable() {
    live_.push_back(this);
}

void UIWidget::OnDisable() {
    auto it = std::find(live_.begin(), live_.end(), this);
    if (it != live_.end()) live_.erase(it);
}

void UIWidget::Register() {
    TypeBuilder<UIWidget>("UIWidget")
        .Attr("width", &UIWidget::SetWidth)
        .Attr("height", &UIWidget::SetHeight)
        .Attr("pivot", &UIWidget::pivot_)
        .Attr("depth", &UIWidget::depth_)
        .Attr("color", &UIWidget::color_)
        .Attr("alpha", &UIWidget::SetAlphaAttr);
}

}  // namespace engine
