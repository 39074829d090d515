#pragma once
// How a sliding door leaf travels: to its own left, half a second either way, turning back from
// wherever it is when asked the other way.
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace SlideTravel {
// The local position `distance` metres to the leaf's own left of where it stands.
engine::Vector3 OpenPosition(const engine::Transform& leaf, float distance);
// One frame toward open (1) or closed (0); true on the frame it arrives.
bool Advance(float& process, bool opening);
// The leaf at its place between closed and open; a missing leaf is skipped.
void Place(engine::Transform* leaf, const engine::Vector3& closed, const engine::Vector3& open,
           float process);
}  // namespace SlideTravel
