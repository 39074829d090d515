#pragma once
// Tweens the alpha of the widget on the object (or, without one, of its panel).
#include "engine/ui/UITweener.h"

namespace engine {

class TweenAlpha : public UITweener {
  public:
    float from = 1;
    float to = 1;

    float value() const;
    void SetValue(float alpha);
    static TweenAlpha* Begin(GameObject* object, float duration, float alpha);
    static void Register();

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
