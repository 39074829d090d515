// Axis-aligned 3D bounding box given by center and extents (half sizes), in world units.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half of size

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Grows to include point.
    void Encapsulate(const Vector3& point);
    // Grows to include b.
    void Encapsulate(const Bounds& b);
    // Grows the size by amount along every axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);

    // Points on the surface are inside.
    bool Contains(const Vector3& point) const;
    // Boxes that touch intersect.
    bool Intersects(const Bounds& b) const;
    // Nearest point of the box to point; point itself when inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    // Squared distance from point to the box; 0 when inside.
    float SqrDistance(const Vector3& point) const;
    // Ray from origin along direction (need not be unit length). On a hit stores the distance in world
    // units to the entry point in *distance (0 when origin is inside). A zero direction never hits.
    bool IntersectRay(const Vector3& origin, const Vector3& direction, float* distance = nullptr) const;

    constexpr bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    constexpr bool operator!=(const Bounds& o) const { return !(*this == o); }
};

}  // namespace engine
