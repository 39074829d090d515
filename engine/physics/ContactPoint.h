#pragma once
// One point of a contact between two colliders, seen from `thisCollider`.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct ContactPoint {
    Vector3 point;         // world position, metres
    Vector3 normal;        // unit, pointing from the other collider towards this one
    float separation = 0;  // metres; negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
