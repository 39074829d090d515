#pragma once
// A bar showing a value from 0 to 1: fills a filled foreground sprite, or sizes the foreground to that
// share of its full size; optional steps, a thumb and a change event.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIEnumField.h"

namespace engine {

class UIWidget;

class UIProgressBar : public Component {
  public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<UIWidget> foreground;
    Handle<UIWidget> background;  // the full extent, for sliders' touch mapping; optional
    Handle<GameObject> thumb;     // moved along the bar; optional
    FillDirection fillDirection = FillDirection::LeftToRight;
    // 0 or 1 = continuous; n > 1 = the value snaps to n evenly spaced steps.
    int numberOfSteps = 0;

    // Raised with the new value whenever it changes.
    Event<float> onChange;

    float value() const { return value_; }
    void SetValue(float v);
    // Applies the value to the widgets again.
    void ForceUpdate();

    void Start() override;
    static void Register();

  protected:
    bool horizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool inverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }
    virtual void ApplyValue();
    void SetValueAttr(float v) { value_ = v < 0 ? 0 : v > 1 ? 1 : v; }

    float value_ = 1;
    bool sizeKnown_ = false;
    int fullWidth_ = 0;
    int fullHeight_ = 0;
};

}  // namespace engine

ENGINE_UI_ENUM_FIELD(engine::UIProgressBar::FillDirection, "LeftToRight", "RightToLeft", "BottomToTop",
                     "TopToBottom")
