/*
 * Looks up the object, transform and body of a hit through its collider when asked, giving null if
 * nothing was hit.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine
