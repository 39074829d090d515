#pragma once
// Result of a ray, line or sphere cast.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;       // world position of the hit, metres (sphere casts: the contact point)
    Vector3 normal;      // unit surface normal at the hit, facing the caster
    float distance = 0;  // metres along the cast direction from its origin
    Collider* collider = nullptr;
    int triangleIndex = -1;  // mesh colliders: the triangle hit; -1 otherwise

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
