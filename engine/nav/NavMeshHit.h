#pragma once
// Result of a navigation mesh sample or ray.
#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;    // on the mesh (sample: the nearest point; ray: where it stopped)
    Vector3 normal;      // sample: up; ray: the blocking edge's normal
    float distance = 0;  // metres from the query's source
    int mask = 0;        // area bits of the polygon found (bit 0: walkable)
    bool hit = false;
};

}  // namespace engine
