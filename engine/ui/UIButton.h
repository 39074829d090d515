#pragma once
// A touch button: raises its click event and gives press feedback by colour and/or scale on a target.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UITouchReceiver.h"

namespace engine {

class UIButton : public Component, public UITouchReceiver {
  public:
    // The object that shows the feedback; none = this object.
    Handle<GameObject> tweenTarget;
    // Colour feedback on the target's widget; off when useColors is false.
    bool useColors = true;
    Color hoverColor{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1};
    Color pressedColor{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1};
    Color disabledColor = Color::gray();
    // Scale of the target while pressed; (1, 1, 1) = no scale feedback.
    Vector3 pressedScale = Vector3::one();
    float duration = 0.2f;  // seconds of each feedback tween

    Event<> onClick;

    // A disabled button ignores touches and shows the disabled colour.
    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled);
    // The target's colour at rest, taken at the start.
    const Color& defaultColor() const { return defaultColor_; }
    void SetDefaultColor(const Color& c) { defaultColor_ = c; }

    void Start() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnHover(bool over) override;

    static void Register();

  private:
    GameObject* Target() const;
    void TweenTo(const Color& c, const Vector3& scale);

    bool isEnabled_ = true;
    bool started_ = false;
    Color defaultColor_ = Color::white();
    Vector3 defaultScale_ = Vector3::one();
};

}  // namespace engine
