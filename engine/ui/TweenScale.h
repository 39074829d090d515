/*
 * Declares a tween that writes a blend of two scale vectors to the object's transform, and a
 * static shortcut that starts one from code.
 */
#pragma once
// Tweens the object's local scale.
#include "engine/math/Vector3.h"
#include "engine/ui/UITweener.h"

namespace engine {

class TweenScale : public UITweener {
  public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

    Vector3 value() const;
    void SetValue(const Vector3& v);
    static TweenScale* Begin(GameObject* object, float duration, const Vector3& scale);
    static void Register();

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
