/*
 * Walks the ragdoll's transform tree from the root down and sets the same velocity on each rigid
 * body it finds.
 */
#include "characters/ragdoll/RagdollControll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace {
void SetVelocityRecurse(engine::Transform* trs, const engine::Vector3& velocity) {
    if (engine::Rigidbody* body = trs->gameObject()->GetComponent<engine::Rigidbody>())
        body->SetVelocity(velocity);
    // Children are visited even when their parent has no body, so a limb below a plain transform
    // is thrown too.
    for (engine::Transform* child : trs->children()) SetVelocityRecurse(child, velocity);
}
}  // namespace

void RagdollControll::AddForceToRagdoll(const engine::Vector3& force) {
    // The argument is used as a velocity, so mass plays no part.
    SetVelocityRecurse(transform(), force);
}

void RagdollControll::Register() {
    engine::TypeBuilder<RagdollControll>("RagdollControll").Attr("_rigidbody", &RagdollControll::_rigidbody);
}
