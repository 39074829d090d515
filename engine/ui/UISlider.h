#pragma once
// A progress bar the player sets by pressing or dragging along it (its object needs a touch collider).
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITouchReceiver.h"

namespace engine {

class UISlider : public UIProgressBar, public UITouchReceiver {
  public:
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    static void Register();

  protected:
    // The value under the current touch, from the background (or foreground) rectangle.
    virtual void SetFromTouch();
};

}  // namespace engine
