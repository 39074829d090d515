#pragma once
// A draw group of widgets: depth among panels, alpha, and an optional clipping region that hides
// (and stops touches to) whatever lies outside it.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIEnumField.h"

namespace engine {

class UIPanel : public Component {
  public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };

    UIPanel();

    // Panels draw in depth order (then creation order); changeable at run time.
    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    // Alpha multiplied with the live widgets and panels above.
    float finalAlpha() const;

    Clipping clipping() const { return clipping_; }
    void SetClipping(Clipping c) { clipping_ = c; }
    bool hasClipping() const { return clipping_ == Clipping::SoftClip; }
    // Centre x, centre y, width, height in the panel's space (UI units).
    const Vector4& baseClipRegion() const { return baseClipRegion_; }
    void SetBaseClipRegion(const Vector4& r);
    // Shift of the clip region; scrolling moves the panel and shifts this the other way.
    const Vector2& clipOffset() const { return clipOffset_; }
    void SetClipOffset(const Vector2& offset);
    // Width of the fading edge inside the region, UI units.
    const Vector2& clipSoftness() const { return clipSoftness_; }
    void SetClipSoftness(const Vector2& s) { clipSoftness_ = s; }
    // The region with its offset applied.
    Vector4 finalClipRegion() const;
    // Size of the visible area: the clip region's, or the screen's in UI units without clipping.
    Vector2 GetViewSize() const;

    // Called whenever the clip offset changes (scrolling). One notification; setting it replaces the last.
    std::function<void(UIPanel*)> onClipMove;

    // Clip region corners (or the screen's, without clipping) in the panel's space, then world space:
    // bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    // Whether a world point lies inside the clip regions of this panel and the clipping panels above.
    bool IsVisible(const Vector3& worldPoint) const;

    // The offset (panel space) that brings [min, max] inside the view: content larger than the view must
    // cover it, smaller content must lie within it.
    Vector3 CalculateConstrainOffset(const Vector2& min, const Vector2& max) const;

    // Panels and draw order are recomputed every frame; kept for callers that ask for a refresh.
    void SetDirty() {}
    void Refresh() {}

    uint64_t order() const { return order_; }
    // The nearest live panel on this transform or above.
    static UIPanel* Find(const Transform* t);
    static const std::vector<UIPanel*>& live() { return live_; }
    static void ClearRegistry() { live_.clear(); }

    void OnEnable() override;
    void OnDisable() override;
    static void Register();

  private:
    int depth_ = 0;
    float alpha_ = 1;
    Clipping clipping_ = Clipping::None;
    Vector4 baseClipRegion_{0, 0, 300, 200};
    Vector2 clipOffset_;
    Vector2 clipSoftness_{4, 4};
    uint64_t order_ = 0;
    static inline uint64_t nextOrder_ = 1;
    static inline std::vector<UIPanel*> live_;
};

}  // namespace engine

ENGINE_UI_ENUM_FIELD(engine::UIPanel::Clipping, "None", "SoftClip", "ConstrainButDontClip")
