// How the script runner's walks (`goto`, `fight`) steer the player: the path to a point on the
// navigation mesh, and the stick lean that walks a world direction as the camera sees it.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace cellblock {

// The vector with its height dropped.
engine::Vector3 Flat(engine::Vector3 v);

// The path's corners still ahead of `from` on the way to `to`; straight at `to` without a mesh path.
std::vector<engine::Vector3> PathCorners(const engine::Vector3& from, const engine::Vector3& to);

// Leans the virtual stick fully along `way` (a world direction) as the main camera sees it, or lets
// it go for no direction.
void LeanStickAlong(const engine::Vector3& way);

}  // namespace cellblock
