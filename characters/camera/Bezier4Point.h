#pragma once
// A cubic curve through four points: the knife sneak path's camera and the flight of ejected shells.
#include "engine/math/Vector3.h"

class Bezier4Point {
  public:
    Bezier4Point(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                 const engine::Vector3& p3)
        : p0(p0), p1(p1), p2(p2), p3(p3) {}

    // t above 1 holds the end point; below 0 the curve extrapolates.
    engine::Vector3 GetValueAtTime(float t) const;

    engine::Vector3 p0;
    engine::Vector3 p1;
    engine::Vector3 p2;
    engine::Vector3 p3;
};
