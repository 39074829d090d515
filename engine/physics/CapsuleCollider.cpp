/*
 * Keeps a capsule's radius, height and axis, and scales them into a world-unit shape on request.
 * The setters normalise or refuse a value first and signal ShapeChanged only on a real change.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius = std::abs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height = std::abs(height);
    if (height == height_) return;
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Log::Error("capsule direction must be 0, 1 or 2, not " + std::to_string(direction) + " on " +
                   gameObject()->name());
        return;
    }
    if (direction == direction_) return;
    direction_ = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    Vector3 scale = transform()->lossyScale();
    float axisScale = std::abs(scale[direction_]);
    // The cross-section has to stay round, so the larger scale of the two other axes applies to
    // the radius.
    float radial = 0;
    for (int i = 0; i < 3; ++i)
        if (i != direction_) radial = std::max(radial, std::abs(scale[i]));
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.axis = direction_;
    s.radius = radius_ * radial;
    // With radius 0.5, height 2, direction 1 and scale (6, 1, 1) the radius becomes 3, so the
    // height rises from 2 to 6.
    s.height = std::max(height_ * axisScale, 2 * s.radius);
    return s;
}

}  // namespace engine
