// How the script runner's `goto` keeps out of the surveillance cameras' sight: it reads the fans
// (the `fans` probe: each one's apex, reach, half angle and where it will point over the next
// seconds) and holds the player where he stands until the way ahead stays clear of every fan for as
// long as he is on it, as a player who waits for the camera to turn away.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace cellblock {

struct WatchedFan {
    engine::Vector3 apex;
    float reach = 0;              // metres across the ground
    float half = 0;               // degrees either side of the axis
    std::vector<float> headings;  // the axis's heading (degrees from +x towards +z), step by step
};

// The fans the probe lists (none without the probe).
std::vector<WatchedFan> ReadFans();

// No fan sees `at` at any moment of the look-ahead: a place to wait for a camera to turn away.
bool SafeToStand(const std::vector<WatchedFan>& fans, const engine::Vector3& at);

// Seconds from now until a player walking `route` (corners from `from`) at `pace` metres a second
// would first stand in one of `fans`, with a safety margin; a negative number when he would not
// before he is through the first sweep on his way and at a place to wait again, or a second after he
// gets there. A pace of 0 is a player who stands, watched over the fans' whole look-ahead.
float SecondsUntilSeen(const std::vector<WatchedFan>& fans, const engine::Vector3& from,
                       const std::vector<engine::Vector3>& route, float pace);

// Whether a player walking `route` from `from` at `pace` should stand where he is this frame: the
// walk would bring him into a fan the probe lists, and standing there would not be seen sooner.
bool WaitForFans(const engine::Vector3& from, const std::vector<engine::Vector3>& route, float pace);

}  // namespace cellblock
