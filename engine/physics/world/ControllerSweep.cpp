// The character controller's capsule in the world: its sweeps, overlap recovery and placement.
#include <algorithm>

#include "engine/math/WorldBounds.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/world/PhysicsWorldImpl.h"
#include "engine/physics/world/QueryCallbacks.h"

namespace engine {
namespace {

btCapsuleShape ControllerCapsule(const ColliderShape& s) {
    float r = std::max(s.radius, kMinExtent);
    return btCapsuleShape(r, std::max(0.0f, s.height - 2 * r));
}

}  // namespace

// Writes to hit only when it returns true.
bool PhysicsWorld::SweepController(const CharacterController* cc, const Vector3& centre,
                                   const Vector3& motion, SweepHit& hit) {
    if (!cc->proxy_ || !impl_ || cc->proxy_->outside) return false;
    // A capsule left out of the world, or swept beyond its bounds, meets nothing.
    if (!WorldBounds::Within(centre) || !WorldBounds::Within(centre + motion)) return false;
    float length = motion.magnitude();
    // So short a motion has no dependable direction, and a zero one would divide by zero below.
    if (length < 1e-7f) return false;
    btCapsuleShape capsule = ControllerCapsule(cc->Shape());
    QueryFilter f;
    f.hitTriggers = false;
    f.self = cc;
    f.useCollisionMatrix = true;
    btVector3 dir = Bt(motion / length);
    ConvexCallback cb(*impl_, f, dir);
    cb.rejectReceding = true;
    btTransform from(btQuaternion::getIdentity(), Bt(centre));
    btTransform to(btQuaternion::getIdentity(), Bt(centre + motion));
    impl_->world.convexSweepTest(&capsule, from, to, cb, 0);
    if (!cb.found) return false;
    // The library reports how far along the sweep the hit lies, from 0 to 1: a fraction of 0.25
    // over 4 metres is a distance of 1.
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = Ours(cb.point);
    hit.normal = Ours(cb.normal);
    hit.collider = cb.found->collider;
    return true;
}

// Sums the pushes that would free the capsule, grown by skin, from what it overlaps. It moves
// nothing itself; push stays zero when the result is false.
bool PhysicsWorld::ControllerPenetration(const CharacterController* cc, const Vector3& centre, float skin,
                                         Vector3& push) {
    push = Vector3::zero();
    if (!cc->proxy_ || !impl_ || cc->proxy_->outside || !WorldBounds::Within(centre)) return false;
    ColliderShape grown = cc->Shape();
    grown.radius += skin;
    // Height takes the skin at both ends, so the cylinder keeps its length: 2.2 - 2 * 0.6 equals 2
    // - 2 * 0.5.
    grown.height += 2 * skin;
    btCapsuleShape capsule = ControllerCapsule(grown);
    // A temporary object that is never added to the world; it borrows the capsule above, which has
    // to outlive it.
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(centre)));
    QueryFilter f;
    f.hitTriggers = false;
    f.self = cc;
    f.useCollisionMatrix = true;
    OverlapCallback cb(*impl_, f, &probe);
    impl_->world.contactTest(&probe, cb);
    bool any = false;
    for (auto& found : cb.found) {
        // Overlaps shallower than 0.002 are left alone. A distance of -0.05 adds 0.05 along its
        // push direction.
        if (found.distance > -0.002f) continue;
        push += Ours(found.push * -found.distance);
        any = true;
    }
    return any;
}

// Moves only the library object. The Transform is read for its rotation and stamp, not written, so
// the caller has to set its position.
void PhysicsWorld::PlaceController(CharacterController* cc, const Vector3& centre) {
    ColliderProxy* p = cc->proxy_;
    if (!p || !p->object || !impl_) return;
    p->position = centre;
    p->rotation = cc->transform()->rotation();
    p->stamp.Take(cc->transform());
    p->object->setWorldTransform(Pose(p->position, p->rotation));
    impl_->SetBox(p->object.get());
}

}  // namespace engine
