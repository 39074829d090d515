/*
 * Computes a panel's effective alpha, its clip region and the corners of its visible area, and
 * keeps the list of enabled panels. Most queries depend on the clipping mode: without clipping the
 * screen, through UICamera, stands in for the region. Alpha and visibility are worked out on each
 * call by walking up the parents, so nothing cached needs refreshing when an ancestor changes.
 * Scrolling goes through SetClipOffset, which tells the onClipMove handler about each real change.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// The counter only grows, and ClearRegistry leaves it alone, so panels of equal depth keep a
// stable creation order.
UIPanel::UIPanel() : order_(nextOrder_++) {}

// Starts at the panel's own object, so its own alpha counts too. Disabled components are skipped
// rather than treated as 0: a panel at 0.5 under a live widget at 0.8 gives 0.4.
float UIPanel::finalAlpha() const {
    float a = 1;
    for (const Transform* t = transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (auto* w = go->GetComponent<UIWidget>(); w && w->isActiveAndEnabled()) a *= w->alpha();
        if (auto* p = go->GetComponent<UIPanel>(); p && p->isActiveAndEnabled()) a *= p->alpha();
    }
    return a;
}

void UIPanel::SetBaseClipRegion(const Vector4& r) {
    baseClipRegion_ = r;
}

void UIPanel::SetClipOffset(const Vector2& offset) {
    // An unchanged offset returns before the notification, so a handler that sets the same offset
    // again does not recurse.
    if (offset == clipOffset_) return;
    clipOffset_ = offset;
    if (onClipMove) {
        auto notify = onClipMove;  // the handler may replace itself
        notify(this);
    }
}

Vector4 UIPanel::finalClipRegion() const {
    return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z,
            baseClipRegion_.w};
}

Vector2 UIPanel::GetViewSize() const {
    if (clipping_ != Clipping::None) return {baseClipRegion_.z, baseClipRegion_.w};
    return UICamera::ScreenSizeInUnits();
}

std::array<Vector3, 4> UIPanel::localCorners() const {
    if (clipping_ != Clipping::None) {
        Vector4 r = finalClipRegion();
        // The region is stored as centre and size: centre x 10 and width 300 give edges at -140
        // and 160.
        float l = r.x - r.z * 0.5f, rt = r.x + r.z * 0.5f, b = r.y - r.w * 0.5f, t = r.y + r.w * 0.5f;
        return {Vector3(l, b, 0), Vector3(l, t, 0), Vector3(rt, t, 0), Vector3(rt, b, 0)};
    }
    // localCorners and worldCorners call each other, each computing one case and converting the
    // other's result. Both must test clipping_ the same way, or the calls would never end.
    auto w = worldCorners();
    for (auto& p : w) p = transform()->InverseTransformPoint(p);
    return w;
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    if (clipping_ != Clipping::None) {
        auto c = localCorners();
        for (auto& p : c) p = transform()->TransformPoint(p);
        return c;
    }
    Vector2 size = UICamera::ScreenSize();
    return {UICamera::ScreenToWorld({0, 0}), UICamera::ScreenToWorld({0, size.y}),
            UICamera::ScreenToWorld({size.x, size.y}), UICamera::ScreenToWorld({size.x, 0})};
}

// The point is converted into the space of each clipping panel on the way up, since every region
// is expressed in its own panel's units. Points exactly on an edge count as inside, and
// ConstrainButDontClip panels hide nothing.
bool UIPanel::IsVisible(const Vector3& worldPoint) const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        auto* p = t->gameObject()->GetComponent<UIPanel>();
        if (!p || !p->isActiveAndEnabled() || !p->hasClipping()) continue;
        Vector3 local = t->InverseTransformPoint(worldPoint);
        Vector4 r = p->finalClipRegion();
        if (local.x < r.x - r.z * 0.5f || local.x > r.x + r.z * 0.5f || local.y < r.y - r.w * 0.5f ||
            local.y > r.y + r.w * 0.5f)
            return false;
    }
    return true;
}

Vector3 UIPanel::CalculateConstrainOffset(const Vector2& min, const Vector2& max) const {
    Vector4 r = finalClipRegion();
    Vector2 view = GetViewSize();
    // Without clipping the view is the screen size centred on the panel's origin, and the clip
    // offset plays no part.
    if (clipping_ == Clipping::None) r = {0, 0, view.x, view.y};
    float vMin[2] = {r.x - r.z * 0.5f + clipSoftness_.x, r.y - r.w * 0.5f + clipSoftness_.y};
    float vMax[2] = {r.x + r.z * 0.5f - clipSoftness_.x, r.y + r.w * 0.5f - clipSoftness_.y};
    // Only SoftClip keeps content out of the fading edge; the other modes get the margin back.
    // Width 300 at centre 0 with softness 4 gives -146 to 146 for SoftClip and -150 to 150
    // otherwise.
    if (clipping_ != Clipping::SoftClip) {
        vMin[0] -= clipSoftness_.x;
        vMin[1] -= clipSoftness_.y;
        vMax[0] += clipSoftness_.x;
        vMax[1] += clipSoftness_.y;
    }
    float cMin[2] = {min.x, min.y}, cMax[2] = {max.x, max.y};
    float out[2] = {0, 0};
    for (int a = 0; a < 2; ++a) {
        float content = cMax[a] - cMin[a], area = vMax[a] - vMin[a];
        // Each axis is decided separately. Content from 0 to 400 in a view from -146 to 146 is
        // larger than the view and its left edge lies inside, so it moves by -146 and then spans
        // -146 to 254.
        if (content > area) {
            // Larger content must cover the view: its edges may not come inside.
            if (cMin[a] > vMin[a]) out[a] = vMin[a] - cMin[a];
            if (cMax[a] < vMax[a]) out[a] = vMax[a] - cMax[a];
        } else {
            if (cMin[a] < vMin[a]) out[a] = vMin[a] - cMin[a];
            if (cMax[a] > vMax[a]) out[a] = vMax[a] - cMax[a];
        }
    }
    return {out[0], out[1], 0};
}

UIPanel* UIPanel::Find(const Transform* t) {
    for (; t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<UIPanel>(); p && p->isActiveAndEnabled()) return p;
    return nullptr;
}

void UIPanel::OnEnable() {
    live_.push_back(this);
}

void UIPanel::OnDisable() {
    auto it = std::find(live_.begin(), live_.end(), this);
    // The panel may already be missing, because ClearRegistry empties the list without disabling
    // anyone.
    if (it != live_.end()) live_.erase(it);
}

void UIPanel::Register() {
    // These attributes bind straight to the fields, so a clipOffset set from a template does not
    // raise onClipMove.
    TypeBuilder<UIPanel>("UIPanel")
        .Attr("depth", &UIPanel::depth_)
        .Attr("alpha", &UIPanel::alpha_)
        .Attr("clipping", &UIPanel::clipping_)
        .Attr("clipRegion", &UIPanel::baseClipRegion_)
        .Attr("clipOffset", &UIPanel::clipOffset_)
        .Attr("clipSoftness", &UIPanel::clipSoftness_);
}

}  // namespace engine
