/*
 * Holds a box's edge lengths and combines them with the object's scale into the half extents of
 * its shape.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    Vector3 s{std::abs(size.x), std::abs(size.y), std::abs(size.z)};
    // Compared after abs, so (-1, 1, 1) counts as unchanged against (1, 1, 1).
    if (s == size_) return;
    size_ = s;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    Vector3 scale = transform()->lossyScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.halfExtents = {std::abs(size_.x * scale.x) * 0.5f, std::abs(size_.y * scale.y) * 0.5f,
                     std::abs(size_.z * scale.z) * 0.5f};
    return s;
}

}  // namespace engine
