/*
 * Turns the library's raw sweep, overlap and ray results into hits on colliders that pass a
 * query's filter. needsCollision turns away whole objects before their shapes are tested;
 * addSingleResult then resolves each reported shape to its collider and applies the full filter,
 * since a body passes the first test whatever its children are. With plain shape tests on,
 * overlaps and rays measure simple shapes inside needsCollision, store the hit there and return
 * false, so the library does not test them again. Hits gather in the callback object, so each
 * query needs a fresh one.
 */
#include "engine/physics/world/QueryCallbacks.h"

#include <algorithm>

#include "engine/physics/world/ShapeTests.h"

namespace engine {

// --- swept shapes --------------------------------------------------------------------------------

bool ConvexCallback::needsCollision(btBroadphaseProxy* proxy) const {
    return impl.ObjectMayPass(static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
}

btScalar ConvexCallback::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* p = impl.Resolve(r.m_hitCollisionObject, child);
    if (!impl.Accepts(p, filter)) return m_closestHitFraction;
    if (skip && std::find(skip->begin(), skip->end(), p->collider) != skip->end())
        return m_closestHitFraction;
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() > 0) n.normalize();
    // Keeps only surfaces that face against the motion. Moving along (1,0,0), a floor with normal
    // (0,1,0) gives 0 and is dropped, while a wall with normal (-1,0,0) gives -1 and stays.
    if (rejectReceding && n.dot(direction) >= -1e-4f) return m_closestHitFraction;
    // Testing found as well lets a first hit at the very end of the sweep count, where its
    // fraction equals the starting value.
    if (r.m_hitFraction >= m_closestHitFraction && found) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    found = p;
    normal = n;
    point = r.m_hitPointLocal;
    return r.m_hitFraction;
}

// --- overlaps ------------------------------------------------------------------------------------

bool OverlapCallback::needsCollision(btBroadphaseProxy* proxy) const {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!impl.ObjectMayPass(o, filter)) return false;
    Plain kind = sphere ? PlainKind(o->getCollisionShape()) : Plain::None;
    if (kind == Plain::None) return true;
    // No child index exists at this stage, so a body resolves only if it has a single child.
    ColliderProxy* p = impl.Resolve(o, -1);
    if (!impl.Accepts(p, filter)) return false;
    // The gap between the two surfaces: a shape 0.3 from the centre with radius 0.5 gives -0.2, an
    // overlap. Exact touching counts, and push stays zero because no direction is measured.
    float d = DistancePlain(kind, o->getCollisionShape(), o->getWorldTransform(), centre) - radius;
    if (d <= 0) found.push_back({p, d, btVector3(0, 0, 0)});
    return false;
}

btScalar OverlapCallback::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                                          int index0, const btCollisionObjectWrapper* w1, int, int index1) {
    // The library may put the probe on either side. Its normal points from B towards A, so it is
    // flipped when the probe is B and the push always leads the probe out.
    bool selfIsA = w0->getCollisionObject() == self;
    const btCollisionObject* other = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderProxy* p = impl.Resolve(other, selfIsA ? index1 : index0);
    if (!impl.Accepts(p, filter)) return 0;
    float d = cp.getDistance();
    if (d > 0) return 0;
    btVector3 n = selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    // One collider can report many points; only the deepest is kept, so each collider is listed
    // once.
    for (Found& f : found) {
        if (f.proxy != p) continue;
        if (d < f.distance) {
            f.distance = d;
            f.push = n;
        }
        return 0;
    }
    found.push_back({p, d, n});
    return 0;
}

// --- rays ----------------------------------------------------------------------------------------

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!impl.ObjectMayPass(o, filter)) return false;
    Plain kind = plain ? PlainKind(o->getCollisionShape()) : Plain::None;
    if (kind == Plain::None) return true;
    ColliderProxy* p = impl.Resolve(o, -1);
    if (!impl.Accepts(p, filter)) return false;
    float d;
    btVector3 n;
    // The library declares this method const, hence the cast to store the hit. A hit at 5 m on a
    // 20 m ray is recorded as 0.25.
    if (RayPlain(kind, o->getCollisionShape(), o->getWorldTransform(), from, dir, length, d, n))
        const_cast<RayCallback*>(this)->Record(o, p, d / length, n, -1);
    return false;
}

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    const btCollisionObject* o = r.m_collisionObject;
    bool body = o->getUserIndex() == kBodyObject;
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    // For a body the index names the compound child; for a standalone mesh it is the triangle,
    // which is passed on to Record instead.
    ColliderProxy* p = impl.Resolve(o, body ? index : -1);
    if (!impl.Accepts(p, filter)) return m_closestHitFraction;
    btVector3 n =
        normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.length2() > 0) n.normalize();
    return Record(o, p, r.m_hitFraction, n, (!body && p->mesh) ? index : -1);
}

btScalar RayCallback::Record(const btCollisionObject* o, ColliderProxy* p, float fraction, const btVector3& n,
                             int triangle) {
    if (all) {
        for (Hit& h : hits) {
            if (h.proxy != p) continue;
            if (fraction < h.fraction) h = {p, fraction, n, triangle};
            // Handing back the unchanged fraction keeps the ray at full length, so colliders
            // behind this hit are still reported.
            return m_closestHitFraction;
        }
        hits.push_back({p, fraction, n, triangle});
        m_collisionObject = o;
        return m_closestHitFraction;
    }
    // Hits at 0.6, 0.4 and 0.5 leave 0.4; on a tie the earlier one stays.
    if (!hits.empty() && fraction >= hits[0].fraction) return m_closestHitFraction;
    hits.assign(1, {p, fraction, n, triangle});
    m_closestHitFraction = fraction;
    m_collisionObject = o;
    return fraction;
}

}  // namespace engine
