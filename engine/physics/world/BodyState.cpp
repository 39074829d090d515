// Reading and driving a rigid body: velocities, poses, kinematic moves, forces and torques.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/WorldBounds.h"
#include "engine/physics/world/PhysicsWorldImpl.h"

namespace engine {
namespace {

// A velocity, force or torque the library can integrate: finite, and no more than the world's
// extent per second (so one step cannot carry a body out of every bound).
bool Usable(const Vector3& v) {
    return WorldBounds::Within(v);
}

void Refuse(const Rigidbody* rb, const char* what) {
    Log::Error(std::string("physics: ") + what + " of " + rb->gameObject()->name() +
               " refused: not finite or beyond the world's bounds");
}

// Only finiteness is tested here, not length: Bt() normalises a rotation when it is converted.
bool RotationUsable(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

// The library keeps linear velocity at the centre of mass, not at the object's origin. A body
// without a proxy reads as zero.
Vector3 PhysicsWorld::BodyVelocity(const Rigidbody* rb) const {
    return rb->proxy_ ? Ours(rb->proxy_->body->getLinearVelocity()) : Vector3::zero();
}

void PhysicsWorld::SetBodyVelocity(Rigidbody* rb, const Vector3& v) {
    // Frozen axes stay frozen whatever is set.
    if (!Usable(v)) return Refuse(rb, "velocity");
    // The factor is 0 or 1 per axis, as ApplyBodySettings sets it: (3, 2, 1) with Y frozen becomes
    // (3, 0, 1). A kinematic body, or one without a proxy, ignores the call without an error.
    if (rb->proxy_ && !rb->isKinematic())
        rb->proxy_->body->setLinearVelocity(Bt(v) * rb->proxy_->body->getLinearFactor());
}

Vector3 PhysicsWorld::BodyAngularVelocity(const Rigidbody* rb) const {
    return rb->proxy_ ? Ours(rb->proxy_->body->getAngularVelocity()) : Vector3::zero();
}

void PhysicsWorld::SetBodyAngularVelocity(Rigidbody* rb, const Vector3& v) {
    if (!Usable(v)) return Refuse(rb, "angular velocity");
    if (rb->proxy_ && !rb->isKinematic())
        rb->proxy_->body->setAngularVelocity(Bt(v) * rb->proxy_->body->getAngularFactor());
}

// Returns false and leaves both outputs untouched when the body has no proxy.
bool PhysicsWorld::BodyPose(const Rigidbody* rb, Vector3& position, Quaternion& rotation) const {
    const BodyProxy* b = rb->proxy_;
    if (!b) return false;
    const btTransform& t = b->body->getWorldTransform();
    rotation = Ours(t.getRotation());
    // The library's pose sits at the centre of mass, so the offset is turned into world space and
    // taken off. With com (0, 1, 0), no rotation and the library body at (5, 3, 0), the object is
    // at (5, 2, 0).
    position = Ours(t.getOrigin() - t.getBasis() * b->com);
    return true;
}

// Moves the object and its library body at once, with no sweep in between. The Transform is set
// first and then read back, so a null argument keeps the object's current value.
void PhysicsWorld::TeleportBody(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
    Transform* t = rb->transform();
    if (position) t->SetPosition(*position);
    if (rotation) t->SetRotation(*rotation);
    BodyProxy* b = rb->proxy_;
    if (!b) return;
    // WriteBack compares the body's pose with these two, so they have to follow the teleport.
    b->objectPosition = t->position();
    b->objectRotation = t->rotation();
    btTransform pose =
        Pose(b->objectPosition, b->objectRotation) * btTransform(btQuaternion::getIdentity(), b->com);
    b->body->setWorldTransform(pose);
    // For a kinematic body the library works out velocity from the gap between this pose and the
    // world one. Left behind, it would make the jump look like a huge speed.
    b->body->setInterpolationWorldTransform(pose);
    impl_->SetBox(b->body.get());
}

// With a proxy this only records a target for the step, and a later call replaces an earlier one,
// position and rotation separately. Without a proxy the Transform is moved at once.
void PhysicsWorld::MoveBody(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
    // The step hands a pending move straight to the library: one that does not fit is refused here.
    if ((position && !WorldBounds::Within(*position)) || (rotation && !RotationUsable(*rotation)))
        return Refuse(rb, "move");
    BodyProxy* b = rb->proxy_;
    if (!b) {
        if (position) rb->transform()->SetPosition(*position);
        if (rotation) rb->transform()->SetRotation(*rotation);
        return;
    }
    if (position) {
        b->movePending = true;
        b->movePosition = *position;
    }
    if (rotation) {
        b->rotatePending = true;
        b->moveRotation = *rotation;
    }
}

// Force and Acceleration add up in the library until the step integrates them, while Impulse and
// VelocityChange alter the velocity at once. The library divides by mass, so the two mass-free
// modes multiply by it first: an acceleration of 3 on a mass of 2 is applied as a force of 6.
void PhysicsWorld::AddBodyForce(Rigidbody* rb, const Vector3& force, const Vector3* at, ForceMode mode) {
    BodyProxy* b = rb->proxy_;
    if (!b || rb->isKinematic()) return;
    if (!Usable(force) || (at && !WorldBounds::Within(*at))) return Refuse(rb, "force");
    btRigidBody* body = b->body.get();
    btVector3 f = Bt(force);
    float mass = b->builtMass;
    // The library takes the point relative to the centre of mass, while the caller gives it in
    // world space. With no point the push goes through the centre and causes no spin.
    btVector3 rel = at ? Bt(*at) - body->getCenterOfMassPosition() : btVector3(0, 0, 0);
    switch (mode) {
        case ForceMode::Force:
            at ? body->applyForce(f, rel) : body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            at ? body->applyForce(f * mass, rel) : body->applyCentralForce(f * mass);
            break;
        case ForceMode::Impulse:
            at ? body->applyImpulse(f, rel) : body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            at ? body->applyImpulse(f * mass, rel) : body->applyCentralImpulse(f * mass);
            break;
    }
}

void PhysicsWorld::AddBodyTorque(Rigidbody* rb, const Vector3& torque, ForceMode mode) {
    BodyProxy* b = rb->proxy_;
    if (!b || rb->isKinematic()) return;
    if (!Usable(torque)) return Refuse(rb, "torque");
    btRigidBody* body = b->body.get();
    btVector3 t = Bt(torque);
    // The mode's angular equivalents: through the inertia for the mass-free modes.
    btVector3 scaled = body->getInvInertiaTensorWorld().inverse() * t;
    // The library multiplies a torque by the inverse inertia, so the scaled value cancels that
    // out: with an inertia of 4 about an axis, an angular acceleration of 2 is applied as a torque
    // of 8.
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            body->applyTorque(scaled);
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body->applyTorqueImpulse(scaled);
            break;
    }
}

Vector3 PhysicsWorld::BodyCenterOfMass(const Rigidbody* rb) const {
    if (!rb->proxy_) return rb->transform()->position();
    return Ours(rb->proxy_->body->getCenterOfMassPosition());
}
}  // namespace engine
