/*
 * Blends three points by weights that sum to one: 0.25, 0.5 and 0.25 halfway.
 */
#include "characters/camera/Bezier.h"

engine::Vector3 Bezier::GetPointAtTime(float t) const {
    if (t > 1) t = 1;
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}
