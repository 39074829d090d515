#pragma once
// Tweens the object's local rotation between two sets of Euler angles (degrees, interpolated per axis,
// so 0 to 360 turns a full circle), or along the shortest arc with quaternionLerp.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UITweener.h"

namespace engine {

class TweenRotation : public UITweener {
  public:
    Vector3 from;  // degrees
    Vector3 to;    // degrees
    bool quaternionLerp = false;

    Quaternion value() const;
    void SetValue(const Quaternion& q);
    static TweenRotation* Begin(GameObject* object, float duration, const Quaternion& rotation);
    static void Register();

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
