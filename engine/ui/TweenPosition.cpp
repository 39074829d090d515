/*
 * Moves an object along the straight line between two points, in local or world space. The
 * worldSpace flag steers both reading and writing, so from and to must be given in the space it
 * selects.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Vector3 TweenPosition::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::SetValue(const Vector3& v) {
    if (worldSpace) {
        transform()->SetPosition(v);
    } else {
        transform()->SetLocalPosition(v);
    }
}

void TweenPosition::OnUpdate(float factor, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenPosition* TweenPosition::Begin(GameObject* object, float duration, const Vector3& position,
                                    bool worldSpace) {
    if (!object) return nullptr;
    auto* t = BeginTween<TweenPosition>(object, duration);
    // Must be set before value() is read, or from would be taken in the wrong space and the move
    // would start from another point.
    t->worldSpace = worldSpace;
    t->from = t->value();
    t->to = position;
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
    return t;
}

void TweenPosition::Register() {
    TypeBuilder<TweenPosition>("TweenPosition")
        .Base<UITweener>()
        .Attr("from", &TweenPosition::from)
        .Attr("to", &TweenPosition::to)
        .Attr("worldSpace", &TweenPosition::worldSpace);
}

}  // namespace engine
