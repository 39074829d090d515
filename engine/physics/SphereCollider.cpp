/*
 * Keeps a sphere's radius as a magnitude, reports real changes to the base class, and builds the
 * scaled shape on request.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius = std::abs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    Vector3 scale = transform()->lossyScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    s.radius = radius_ * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return s;
}

}  // namespace engine
