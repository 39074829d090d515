#pragma once
// Tweens the colour (alpha included) of the widget on the object.
#include "engine/math/Color.h"
#include "engine/ui/UITweener.h"

namespace engine {

class TweenColor : public UITweener {
  public:
    Color from = Color::white();
    Color to = Color::white();

    Color value() const;
    void SetValue(const Color& c);
    static TweenColor* Begin(GameObject* object, float duration, const Color& color);
    static void Register();

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
