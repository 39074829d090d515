// A half line from an origin along a unit direction, for camera picking and ray casts.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();  // unit length; a zero direction stays zero

    constexpr Ray() = default;
    // The direction is normalized.
    Ray(const Vector3& origin, const Vector3& direction)
        : origin(origin), direction(direction.normalized()) {}

    // The point `distance` world units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
