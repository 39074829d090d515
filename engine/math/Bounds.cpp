/*
 * Implements growing, overlap and ray queries for the axis-aligned box. The box is stored as
 * center and extents, so the queries first derive its low and high corners, and both Encapsulate
 * overloads rebuild it through SetMinMax. The queries expect extents that are not negative.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Mathf.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

// A zero-size box still counts as a point, so its center stays inside the grown box.
void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& b) {
    SetMinMax(Vector3::Min(min(), b.min()), Vector3::Max(max(), b.max()));
}

void Bounds::Expand(float amount) {
    // Half goes to each side: an amount of 2 adds 1 to extents and 2 to the size, with center
    // unmoved.
    extents += Vector3(amount, amount, amount) * 0.5f;
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& b) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 blo = b.min();
    const Vector3 bhi = b.max();
    return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

bool Bounds::IntersectRay(const Vector3& origin, const Vector3& direction, float* distance) const {
    // Unit length makes t1 and t2 below distances in world units.
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero()) return false;
    const Vector3 lo = min();
    const Vector3 hi = max();
    float tNear = Mathf::NegativeInfinity;
    float tFar = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (Mathf::Abs(dir[axis]) < 1e-8f) {
            // Parallel to this pair of faces: must already lie between them.
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - origin[axis]) / dir[axis];
        float t2 = (hi[axis] - origin[axis]) / dir[axis];
        // A negative direction component meets the high face first, so the two are swapped to keep
        // t1 as the entry.
        if (t1 > t2) {
            const float t = t1;
            t1 = t2;
            t2 = t;
        }
        // Keeps the overlap of the spans for each axis: 2 to 4 and 3 to 6 leave 3 to 4, a hit at
        // 3. An empty overlap is a miss.
        tNear = Mathf::Max(tNear, t1);
        tFar = Mathf::Min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (tFar < 0.0f) return false;  // box is behind the ray
    if (distance) *distance = Mathf::Max(tNear, 0.0f);
    return true;
}

}  // namespace engine
