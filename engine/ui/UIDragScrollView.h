#pragma once
// Lets a touch on a child widget drag the scroll view above it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UITouchReceiver.h"

namespace engine {

class UIScrollView;

class UIDragScrollView : public Component, public UITouchReceiver {
  public:
    // None: the nearest scroll view above, found at the start.
    Handle<UIScrollView> scrollView;

    void Start() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    static void Register();

  private:
    UIScrollView* Find();
    bool pressed_ = false;
};

}  // namespace engine
