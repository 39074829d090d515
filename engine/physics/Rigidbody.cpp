/*
 * Keeps a body's settings as members and leaves poses, velocities and forces to PhysicsWorld. Most
 * setters bring the value into range where needed, stop if it is unchanged, then store it and call
 * Changed, which reaches the world only while the body has a proxy. OnEnable and OnDisable join
 * and leave the world.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::Changed() {
    // Without a proxy there is nothing to refresh; the new value simply stays in its member.
    if (proxy_) PhysicsWorld::Get().RefreshBody(this);
}

void Rigidbody::SetMass(float mass) {
    // Clamping comes before the comparison, so setting 0 twice stores 0.0001 once and the second
    // call ends early.
    mass = std::max(mass, 0.0001f);
    if (mass == mass_) return;
    mass_ = mass;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    drag = std::max(drag, 0.0f);
    if (drag == drag_) return;
    drag_ = drag;
    Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
    drag = std::max(drag, 0.0f);
    if (drag == angularDrag_) return;
    angularDrag_ = drag;
    Changed();
}

void Rigidbody::SetUseGravity(bool use) {
    if (use == useGravity_) return;
    useGravity_ = use;
    Changed();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    Changed();
}

void Rigidbody::SetConstraints(int constraints) {
    // Stray bits go before the comparison: 117 becomes 116, all rotations and position Y.
    constraints &= RigidbodyConstraints::FreezeAll;
    if (constraints == constraints_) return;
    constraints_ = constraints;
    Changed();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Touches only the rotation bits. From 20 (position Y, rotation X) freezing gives 116, and
    // unfreezing then gives 4: the earlier freeze of X alone does not come back.
    SetConstraints(freeze ? (constraints_ | RigidbodyConstraints::FreezeRotation)
                          : (constraints_ & ~RigidbodyConstraints::FreezeRotation));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    if (mode == collisionMode_) return;
    collisionMode_ = mode;
    Changed();
}

Vector3 Rigidbody::velocity() const {
    return PhysicsWorld::Get().BodyVelocity(this);
}
void Rigidbody::SetVelocity(const Vector3& v) {
    PhysicsWorld::Get().SetBodyVelocity(this, v);
}
Vector3 Rigidbody::angularVelocity() const {
    return PhysicsWorld::Get().BodyAngularVelocity(this);
}
void Rigidbody::SetAngularVelocity(const Vector3& v) {
    PhysicsWorld::Get().SetBodyAngularVelocity(this, v);
}

Vector3 Rigidbody::position() const {
    // Brings in transform changes made since the last step, so the pose read below is not a stale
    // one.
    PhysicsWorld::Get().SyncTransforms();
    Vector3 p;
    Quaternion q;
    if (PhysicsWorld::Get().BodyPose(this, p, q)) return p;
    // BodyPose found no pose for this body, so the object's own transform answers.
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    PhysicsWorld::Get().SyncTransforms();
    Vector3 p;
    Quaternion q;
    if (PhysicsWorld::Get().BodyPose(this, p, q)) return q;
    return transform()->rotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    // Null marks the half of the pose to leave alone. Teleporting acts at once, while the MoveBody
    // calls below take effect at the next fixed step.
    PhysicsWorld::Get().TeleportBody(this, &position, nullptr);
}
void Rigidbody::SetRotation(const Quaternion& rotation) {
    PhysicsWorld::Get().TeleportBody(this, nullptr, &rotation);
}
void Rigidbody::MovePosition(const Vector3& position) {
    PhysicsWorld::Get().MoveBody(this, &position, nullptr);
}
void Rigidbody::MoveRotation(const Quaternion& rotation) {
    PhysicsWorld::Get().MoveBody(this, nullptr, &rotation);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // The null stands for "no point of application"; AddForceAtPosition uses the same world call
    // with a point, and a force off the centre of mass also turns the body.
    PhysicsWorld::Get().AddBodyForce(this, force, nullptr, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    PhysicsWorld::Get().AddBodyForce(this, force, &position, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    PhysicsWorld::Get().AddBodyTorque(this, torque, mode);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return PhysicsWorld::Get().BodyCenterOfMass(this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(this);
}
void Rigidbody::OnDisable() {
    // The settings stay in this component for the next OnEnable, but it has no member that holds
    // velocities.
    PhysicsWorld::Get().RemoveBody(this);
}

}  // namespace engine
