#pragma once
// How far from the origin, and how large, anything handed to the physics and navigation libraries
// may be: their box trees and voxel grids break on values that are not finite or absurdly large.
// The game's levels span a few hundred metres; these leave room to spare.
#include "engine/math/Vector3.h"

namespace engine::WorldBounds {

inline constexpr float kExtent = 100000.0f;       // metres from the origin along each axis
inline constexpr float kMaxShapeSize = 10000.0f;  // metres from a shape's origin to its farthest point

// False for values that are not finite too (every comparison with NaN fails).
inline bool Within(float v) {
    return v >= -kExtent && v <= kExtent;
}
inline bool Within(const Vector3& p) {
    return Within(p.x) && Within(p.y) && Within(p.z);
}

}  // namespace engine::WorldBounds
