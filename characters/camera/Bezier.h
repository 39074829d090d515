#pragma once
// A quadratic curve through three points; the sneak paths fly the camera and its look point on it.
#include "engine/math/Vector3.h"

class Bezier {
  public:
    Bezier(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2)
        : p0(p0), p1(p1), p2(p2) {}

    // t above 1 holds the end point; below 0 the curve extrapolates.
    engine::Vector3 GetPointAtTime(float t) const;
    const engine::Vector3& GetEndPoint() const { return p2; }

    engine::Vector3 p0;
    engine::Vector3 p1;
    engine::Vector3 p2;
};
