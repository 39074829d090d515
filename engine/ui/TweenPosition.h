#pragma once
// Tweens the object's local (or world) position from one point to another.
#include "engine/math/Vector3.h"
#include "engine/ui/UITweener.h"

namespace engine {

class TweenPosition : public UITweener {
  public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    Vector3 value() const;
    void SetValue(const Vector3& v);
    // Takes the object from where it is to `position` in `duration` seconds (adds the tween if needed).
    static TweenPosition* Begin(GameObject* object, float duration, const Vector3& position,
                                bool worldSpace = false);
    static void Register();

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
