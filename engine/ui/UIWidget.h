#pragma once
// Base of every drawn 2D element: size, pivot, depth, colour and alpha, and its corners and bounds.
// A plain widget draws nothing and serves as a touch area or a group that carries alpha.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIEnumField.h"

namespace engine {

class UIPanel;

class UIWidget : public Component {
  public:
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    UIWidget();

    // UI units (design pixels), at least 0.
    int width() const { return width_; }
    int height() const { return height_; }
    void SetWidth(int w);
    void SetHeight(int h);
    virtual void SetDimensions(int w, int h);
    Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    Pivot pivot() const { return pivot_; }
    // Changes where the rectangle hangs from the object's position; the rectangle itself stays put.
    void SetPivot(Pivot pivot);
    // The pivot's place inside the rectangle: (0, 0) bottom left to (1, 1) top right.
    Vector2 pivotOffset() const { return PivotOffset(pivot_); }
    static Vector2 PivotOffset(Pivot pivot);

    // Draw order inside the widget's panel: higher depths draw on top and are hit first.
    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    // The colour's alpha, 0 to 1.
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Alpha multiplied down the tree by every live widget and panel above (and this one).
    float finalAlpha() const;

    // Nearest live panel on this object or above; null when none.
    UIPanel* panel() const;
    // Drawn and hit only when live, visible by alpha and not clipped away.
    bool isVisible() const;

    // Corners in the object's space, then world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    Vector3 localCenter() const;
    Vector3 worldCenter() const;
    // The rectangle in the object's space: x, y = bottom left corner.
    void LocalRect(float* left, float* bottom, float* right, float* top) const;
    // Bounds of the rectangle relative to another transform (null: world).
    Bounds CalculateBounds(const Transform* relativeTo = nullptr) const;

    // Sets the natural size where the widget knows one (a sprite's pixel size, a label's text size).
    virtual void MakePixelPerfect() {}
    // The toolkit recomputes draw order and panels every frame; these stay for callers that ask.
    void MarkAsChanged() {}
    void ParentHasChanged() {}

    // Creation order, the last tie-break of draw order.
    uint64_t order() const { return order_; }
    // Live widgets in the order they went live.
    static const std::vector<UIWidget*>& live() { return live_; }
    static void ClearRegistry() { live_.clear(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register();

  protected:
    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;
    Color color_ = Color::white();

  private:
    // Template attributes arrive in name order: "alpha" is applied after "color" at Awake.
    void SetAlphaAttr(float a) { pendingAlpha_ = a; }
    float pendingAlpha_ = -1;
    uint64_t order_ = 0;
    static inline uint64_t nextOrder_ = 1;
    static inline std::vector<UIWidget*> live_;
};

}  // namespace engine

ENGINE_UI_ENUM_FIELD(engine::UIWidget::Pivot, "TopLeft", "Top", "TopRight", "Left", "Center", "Right",
                     "BottomLeft", "Bottom", "BottomRight")
