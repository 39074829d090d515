/*
 * Resizes an object by blending its local scale between two vectors, axis by axis; Begin starts
 * from the present scale.
 */
#include "engine/ui/TweenScale.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Vector3 TweenScale::value() const {
    return transform()->localScale();
}
void TweenScale::SetValue(const Vector3& v) {
    transform()->SetLocalScale(v);
}
void TweenScale::OnUpdate(float factor, bool) {
    // Unclamped, so the scale can overshoot: from 1 to 2, a factor of 1.1 gives 2.1.
    SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenScale* TweenScale::Begin(GameObject* object, float duration, const Vector3& scale) {
    if (!object) return nullptr;
    auto* t = BeginTween<TweenScale>(object, duration);
    t->from = t->value();
    t->to = scale;
    // Without a positive duration the final scale is set immediately.
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
    return t;
}

void TweenScale::Register() {
    TypeBuilder<TweenScale>("TweenScale")
        .Base<UITweener>()
        .Attr("from", &TweenScale::from)
        .Attr("to", &TweenScale::to);
}

}  // namespace engine
