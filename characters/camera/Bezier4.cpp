/*
 * Blends four numbers by weights that sum to one: 0.125, 0.375, 0.375, 0.125 halfway.
 */
#include "characters/camera/Bezier4.h"

float Bezier4::GetValueAtTime(float t) const {
    if (t > 1) t = 1;
    const float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}
