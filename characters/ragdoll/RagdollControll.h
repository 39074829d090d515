#pragma once
// On the root of every ragdoll: throws the whole body by giving each of its rigid bodies one velocity.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

class RagdollControll : public engine::Component {
  public:
    engine::Handle<engine::Rigidbody> _rigidbody;

    // Replaces (does not add to) the velocity of every body of the ragdoll, the root's included.
    void AddForceToRagdoll(const engine::Vector3& force);

    static void Register();
};
