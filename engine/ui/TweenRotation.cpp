/*
 * Turns an object between two sets of Euler angles, which Begin takes from the current and the
 * target rotation. OnUpdate blends either the angles or the quaternions made from them.
 */
#include "engine/ui/TweenRotation.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Quaternion TweenRotation::value() const {
    return transform()->localRotation();
}
void TweenRotation::SetValue(const Quaternion& q) {
    transform()->SetLocalRotation(q);
}

void TweenRotation::OnUpdate(float factor, bool) {
    if (quaternionLerp) {
        SetValue(Quaternion::SlerpUnclamped(Quaternion::Euler(from), Quaternion::Euler(to), factor));
    } else {
        // Blending the angles keeps full turns: 0 to 360 on one axis at factor 0.25 gives 90
        // degrees, while as quaternions both ends are the same orientation.
        SetValue(Quaternion::Euler(Vector3::LerpUnclamped(from, to, factor)));
    }
}

TweenRotation* TweenRotation::Begin(GameObject* object, float duration, const Quaternion& rotation) {
    if (!object) return nullptr;
    auto* t = BeginTween<TweenRotation>(object, duration);
    t->from = t->value().eulerAngles();
    t->to = rotation.eulerAngles();
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
    return t;
}

void TweenRotation::Register() {
    TypeBuilder<TweenRotation>("TweenRotation")
        .Base<UITweener>()
        .Attr("from", &TweenRotation::from)
        .Attr("to", &TweenRotation::to)
        .Attr("quaternionLerp", &TweenRotation::quaternionLerp);
}

}  // namespace engine
