#pragma once
// What a collision call tells a component about the other side of a contact.
// Pointers are valid for the duration of the call only.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other side's body, or null
    int layer = 0;                   // the other object's layer, 0-31
    std::vector<ContactPoint> contacts;
    Vector3 normal;            // the first contact's normal (towards this side); zero without contacts
    Vector3 relativeVelocity;  // other side's velocity minus this side's, metres per second, before the step
};

}  // namespace engine
