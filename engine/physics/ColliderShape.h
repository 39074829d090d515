#pragma once
// A collider's geometry in world units (the object's scale applied), as the physics world builds it.
#include <memory>

#include "engine/math/Vector3.h"

namespace engine {

class CollisionMesh;

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};      // box, metres
    float radius = 0.5f;                        // sphere and capsule, metres
    float height = 2.0f;                        // capsule, end to end, metres (at least 2 * radius)
    int axis = 1;                               // capsule: 0 = X, 1 = Y, 2 = Z (object space)
    std::shared_ptr<const CollisionMesh> mesh;  // mesh: triangles in object space
    Vector3 meshScale = Vector3::one();         // mesh: the object's scale
};

}  // namespace engine
