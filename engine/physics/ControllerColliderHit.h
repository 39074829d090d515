#pragma once
// What a character controller touched during one Move: delivered to its own object's components.
#include "engine/math/Vector3.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;      // what was touched
    GameObject* gameObject = nullptr;  // its object
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;
    int layer = 0;          // the touched object's layer
    Vector3 point;          // world contact point, metres
    Vector3 normal;         // unit, surface normal of the touched collider
    Vector3 moveDirection;  // unit direction of the pass that touched it
    float moveLength = 0;   // metres the controller moved in that pass
};

}  // namespace engine
