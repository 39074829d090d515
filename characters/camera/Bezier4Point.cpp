/*
 * The same cubic weights as for plain numbers, applied to whole points.
 */
#include "characters/camera/Bezier4Point.h"

engine::Vector3 Bezier4Point::GetValueAtTime(float t) const {
    if (t > 1) t = 1;
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}
