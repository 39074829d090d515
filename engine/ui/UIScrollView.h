#pragma once
// Drag-to-scroll for the content of a clipping panel on the same object: moves the panel and shifts its
// clip offset the other way, with momentum, a spring back inside the panel, scroll bars and
// positioning by drag amount.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIEnumField.h"
#include "engine/ui/UITouchReceiver.h"

namespace engine {

class UIPanel;
class UIProgressBar;

class UIScrollView : public Component, public UITouchReceiver {
  public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // Keep the content inside the panel's view (springing back after a drag past the edge).
    bool restrictWithinPanel = true;
    // Content that fits the view does not move.
    bool disableDragIfFits = false;
    // How much of the drag speed carries on after release; 35 by default.
    float momentumAmount = 35;
    Handle<UIProgressBar> horizontalScrollBar;
    Handle<UIProgressBar> verticalScrollBar;

    Event<> onDragStarted;
    Event<> onDragFinished;
    Event<> onMomentumMove;
    Event<> onStoppedMoving;

    UIPanel* panel() const;
    // Bounds of the content's widgets in the panel's space.
    Bounds bounds() const;
    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    bool isDragging() const { return pressed_ && dragStarted_; }
    bool isSpringing() const { return springing_; }
    const Vector3& currentMomentum() const { return momentum_; }
    void SetCurrentMomentum(const Vector3& m) { momentum_ = m; }

    // Touch on the content (called by the drag-scroll components of child widgets).
    void Press(bool pressed);
    // UI units moved by the finger.
    void Drag(Vector2 delta);

    // Moves the content by an offset in the panel's space, or in world space.
    void MoveRelative(const Vector3& offset);
    void MoveAbsolute(const Vector3& worldOffset);
    // Brings the content inside the view, at once or by the spring; false when it was already inside.
    bool RestrictWithinBounds(bool instant);
    // 0 to 1 on each axis: (0, 0) shows the content's top left, (1, 1) its bottom right.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Back to the top left, with no momentum.
    void ResetPosition();
    // Bounds are measured on each call; kept for callers that ask.
    void InvalidateBounds() {}
    // Sets the scroll bars from the content's position.
    void UpdateScrollbars();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(Vector2 delta) override { Drag(delta); }

    static void Register();

  private:
    bool ShouldMove(int axis) const;
    void OnScrollBar(int axis, float value);

    int pressCount_ = 0;
    bool pressed_ = false;
    bool dragStarted_ = false;
    bool springing_ = false;
    bool moving_ = false;
    bool updatingBars_ = false;
    Vector3 springTarget_;
    Vector3 momentum_;
    float dragAmount_[2] = {0, 0};
};

}  // namespace engine

ENGINE_UI_ENUM_FIELD(engine::UIScrollView::Movement, "Horizontal", "Vertical", "Unrestricted")
ENGINE_UI_ENUM_FIELD(engine::UIScrollView::DragEffect, "None", "Momentum", "MomentumAndSpring")
