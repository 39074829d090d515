// Rays, sphere casts and overlap spheres against the world, filtered by layer mask and trigger rule.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/world/PhysicsWorldImpl.h"
#include "engine/physics/world/QueryCallbacks.h"

namespace engine {
namespace {

// One ray test along a unit direction, shared by the nearest-hit and every-hit queries.
void RunRay(PhysicsWorld::Impl& impl, RayCallback& cb, const Vector3& origin, const Vector3& dir,
            float dist) {
    // Triangles facing away from the ray are ignored, so a ray that starts inside a closed mesh
    // leaves it without a hit.
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    // The plain shape tests in needsCollision work from these three values, not from the library's
    // end points, so they must describe the same ray.
    cb.from = Bt(origin);
    cb.dir = Bt(dir);
    cb.length = dist;
    cb.plain = impl.owner->plainShapeTests();
    impl.OptimizeTree();
    const btVector3 from = Bt(origin), to = Bt(origin + dir * dist);
    if (!impl.QueryTreesCurrent()) {
        // Some layer changed since the trees were placed: the library's test, which reads layers as
        // they are.
        impl.world.rayTest(from, to, cb);
        return;
    }
    // What the library's world ray test does for each object its broadphase meets.
    const btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    // The trees only offer candidates. needsCollision may record a plain shape's hit itself and
    // return false, so rayTestSingle runs just for the shapes that still need the library's test.
    impl.queryTrees.Ray(from, to, cb.filter.layerMask, [&](btCollisionObject* o) {
        // Nothing can be nearer than a hit at fraction 0. A query for every hit does not lower the
        // fraction, so this does not cut it short.
        if (cb.m_closestHitFraction == btScalar(0)) return;
        if (cb.needsCollision(o->getBroadphaseHandle()))
            btCollisionWorld::rayTestSingle(fromPose, toPose, o, o->getCollisionShape(),
                                            o->getWorldTransform(), cb);
    });
}

// Turns a fraction of the ray into metres: 0.25 of a 40 m ray gives distance 10. That holds only
// because dir has unit length.
RaycastHit ToHit(const RayCallback::Hit& h, const Vector3& origin, const Vector3& dir, float dist) {
    RaycastHit r;
    r.distance = h.fraction * dist;
    r.point = origin + dir * r.distance;
    r.normal = Ours(h.normal);
    r.collider = h.proxy->collider;
    r.triangleIndex = h.triangle;
    return r;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           const QueryFilter& f, RaycastHit* hit) {
    if (!impl_) return false;
    float dl = direction.magnitude();
    // Written as a negation so that a maxDistance that is not a number is refused too. A direction
    // this short cannot be normalised reliably.
    if (dl < 1e-6f || !(maxDistance > 0)) return false;
    SyncTransforms();
    // The cap keeps the ray's end point finite when the caller passes an infinite distance.
    float dist = std::min(maxDistance, Physics::kMaxCastDistance);
    Vector3 dir = direction / dl;
    RayCallback cb(*impl_, f, false);
    RunRay(*impl_, cb, origin, dir, dist);
    // In nearest-hit mode Record keeps at most one entry, so the first is the answer.
    if (cb.hits.empty()) return false;
    if (hit) *hit = ToHit(cb.hits[0], origin, dir, dist);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, const QueryFilter& f) {
    std::vector<RaycastHit> out;
    if (!impl_) return out;
    float dl = direction.magnitude();
    if (dl < 1e-6f || !(maxDistance > 0)) return out;
    SyncTransforms();
    float dist = std::min(maxDistance, Physics::kMaxCastDistance);
    Vector3 dir = direction / dl;
    RayCallback cb(*impl_, f, true);
    RunRay(*impl_, cb, origin, dir, dist);
    for (auto& h : cb.hits) out.push_back(ToHit(h, origin, dir, dist));
    // Hits arrive in the order the trees are walked. Sorting by distance, then by serial, gives
    // equal distances a repeatable order.
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->serial() < b.collider->serial();
    });
    return out;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              float maxDistance, const QueryFilter& f, RaycastHit* hit) {
    if (!impl_) return false;
    float dl = direction.magnitude();
    if (dl < 1e-6f || !(maxDistance > 0)) return false;
    SyncTransforms();
    float r = std::max(radius, kMinExtent);
    // Colliders the sphere already overlaps at its start are gathered and left out of the sweep;
    // otherwise a sphere resting in the ground would be stopped at distance 0 whichever way it
    // went.
    std::vector<Collider*> overlapping = OverlapSphere(origin, r, f, false);
    std::vector<const Collider*> skip(overlapping.begin(), overlapping.end());
    float dist = std::min(maxDistance, Physics::kMaxCastDistance);
    Vector3 dir = direction / dl;
    btSphereShape sphere(r);
    ConvexCallback cb(*impl_, f, Bt(dir));
    cb.skip = &skip;
    btTransform from(btQuaternion::getIdentity(), Bt(origin));
    btTransform to(btQuaternion::getIdentity(), Bt(origin + dir * dist));
    impl_->world.convexSweepTest(&sphere, from, to, cb, 0);
    if (!cb.found) return false;
    if (hit) {
        // This is how far the sphere's centre travels, not the distance to the point. A sphere of
        // radius 0.5 cast down from 10 m above a floor reports about 9.5, with the point on the
        // floor.
        hit->distance = cb.m_closestHitFraction * dist;
        hit->point = Ours(cb.point);
        hit->normal = Ours(cb.normal);
        hit->collider = cb.found->collider;
        hit->triangleIndex = -1;
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, const QueryFilter& f,
                                                   bool firstOnly) {
    std::vector<Collider*> out;
    // Refuses negative radii and ones that are not a number; zero is allowed and raised to
    // kMinExtent below.
    if (!impl_ || !(radius >= 0)) return out;
    SyncTransforms();
    btSphereShape sphere(std::max(radius, kMinExtent));
    // The probe is never added to the world; contactTest only compares it with the objects there.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(centre)));
    OverlapCallback cb(*impl_, f, &probe);
    // With plain tests on, simple shapes are measured from centre and radius instead of the probe,
    // so both must match the probe's sphere.
    cb.sphere = plainShapeTests_;
    cb.centre = Bt(centre);
    cb.radius = std::max(radius, kMinExtent);
    impl_->OptimizeTree();
    impl_->world.contactTest(&probe, cb);
    // Distances here are zero or negative, so the deepest overlap comes first: -0.3 sorts before
    // -0.1. With firstOnly the caller gets that one, though all candidates have been tested by
    // then.
    std::sort(cb.found.begin(), cb.found.end(), [](const auto& a, const auto& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.proxy->collider->serial() < b.proxy->collider->serial();
    });
    for (auto& found : cb.found) {
        out.push_back(found.proxy->collider);
        if (firstOnly) break;
    }
    return out;
}

}  // namespace engine
