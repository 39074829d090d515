// Which colliders meet: the layer matrix, ignored pairs, bodies' own colliders, and what queries see.
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/world/PhysicsWorldImpl.h"

namespace engine {

// The rules the callback functions below consult, as the library's hooks take no pointer to a
// world. The constructor sets it, so the world built last takes over; while it is null, those
// callbacks hold nothing back.
PhysicsWorld::Impl* PhysicsWorld::Impl::active = nullptr;

namespace {

// Runs for each overlapping pair before the shapes are tested. PairFilter asked the same question
// when the pair was formed, but nothing there asks it again for a pair that lives on.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (PhysicsWorld::Impl::active && !PhysicsWorld::Impl::active->ObjectsAllowed(a, b)) {
        // Rules can change while a pair lives (layers, ignores): drop its stale points.
        if (pair.m_algorithm) {
            // Returning early skips the algorithm that would refresh these manifolds, so points
            // left in them would still read as contacts.
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Decides for single shapes inside compounds. ObjectsAllowed lets two objects meet as soon as one
// pair of their colliders may, so the other pairs have to be stopped here. A shape without a
// proxy, such as the probe sphere of an overlap query, passes.
bool ShapePairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* a = static_cast<const ColliderProxy*>(s0->getUserPointer());
    auto* b = static_cast<const ColliderProxy*>(s1->getUserPointer());
    if (!a || !b || !PhysicsWorld::Impl::active) return true;
    return PhysicsWorld::Impl::active->PairAllowed(a, b);
}

}  // namespace

// The library world keeps the addresses of the four members handed to it; they are declared before
// it, so they are built earlier and destroyed later.
PhysicsWorld::Impl::Impl(PhysicsWorld* o)
    : owner(o), dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    filter.impl = this;
    // With a callback set, the pair cache no longer compares collision groups and masks:
    // ObjectsAllowed decides alone.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(NearCallback);
    world.setGravity(Bt(owner->gravity_));
    // Only active objects get their boxes refreshed by the step, so code that moves any other
    // object must update its box itself.
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    active = this;
    // These two hooks are globals of the library, shared by every world in the process, which is
    // why they go through active.
    gCompoundChildShapePairCallback = ShapePairAllowed;
    gCompoundCompoundChildShapePairCallback = ShapePairAllowed;
}

PhysicsWorld::Impl::~Impl() {
    // Objects must leave the library world before either is destroyed.
    for (auto& b : bodies)
        if (b->body && b->body->isInWorld()) world.removeRigidBody(b->body.get());
    for (auto& p : colliders)
        if (p->object) world.removeCollisionObject(p->object.get());
    // A world built later may have taken over the hooks; destroying an older one must not strip
    // them from it.
    if (active == this) {
        active = nullptr;
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }
}

bool PhysicsWorld::Impl::PairAllowed(const ColliderProxy* a, const ColliderProxy* b) const {
    if (a == b) return false;
    Rigidbody* ra = BodyOf(a);
    // The null test matters: two colliders without a body both give null here and must not count
    // as sharing one.
    if (ra && ra == BodyOf(b)) return false;
    if (!owner->LayersCollide(a->collider->gameObject()->layer(), b->collider->gameObject()->layer()))
        return false;
    if (owner->IgnoresPair(a->collider, b->collider)) return false;
    // A trigger needs one side that moves, a solid pair one side that is dynamic. A kinematic body
    // therefore meets a still trigger (moving is true) but forms no pair with a still wall
    // (dynamic is false on both sides).
    if (a->trigger || b->trigger) return a->moving || b->moving;
    return a->dynamic || b->dynamic;
}

bool PhysicsWorld::Impl::ObjectsAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    if (!a || !b) return true;
    auto members = [](const btCollisionObject* o, ColliderProxy* const*& begin, int& count,
                      ColliderProxy*& single) {
        if (o->getUserIndex() == kBodyObject) {
            auto* body = static_cast<BodyProxy*>(o->getUserPointer());
            begin = body->children.data();
            count = static_cast<int>(body->children.size());
        } else {
            // The caller's own variable holds the single pointer, so that begin can point at a
            // list of one. An object without a proxy counts zero colliders and so meets nothing.
            single = static_cast<ColliderProxy*>(o->getUserPointer());
            begin = &single;
            count = single ? 1 : 0;
        }
    };
    ColliderProxy* const* ma = nullptr;
    ColliderProxy* const* mb = nullptr;
    ColliderProxy* sa = nullptr;
    ColliderProxy* sb = nullptr;
    int na = 0, nb = 0;
    members(a, ma, na, sa);
    members(b, mb, nb, sb);
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j)
            if (PairAllowed(ma[i], mb[j])) return true;
    return false;
}

ColliderProxy* PhysicsWorld::Impl::Resolve(const btCollisionObject* object, int childIndex) const {
    if (!object) return nullptr;
    if (object->getUserIndex() == kBodyObject) {
        auto* body = static_cast<BodyProxy*>(object->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(body->children.size()))
            return body->children[childIndex];
        // Without a usable index only a lone child is certain. With two children, index 1 gives
        // the second and -1 gives null, which Accepts refuses.
        return body->children.size() == 1 ? body->children[0] : nullptr;
    }
    if (object->getUserIndex() == kColliderObject)
        return static_cast<ColliderProxy*>(object->getUserPointer());
    return nullptr;
}

// The layer a query filters by. A ray through a crowd meets many colliders it passes over; reading
// each one's object for its layer would cost two scattered reads a collider.
static int QueryLayer(const ColliderProxy& p) {
    // The stamp starts at ~0, so the first query reads the layer; later ones read it again only
    // after the layer version has moved.
    if (p.queryLayerAt != GameObject::layerVersion()) {
        p.queryLayer = p.collider->gameObject()->layer();
        p.queryLayerAt = GameObject::layerVersion();
    }
    return p.queryLayer;
}

bool PhysicsWorld::Impl::Accepts(const ColliderProxy* p, const QueryFilter& f) const {
    if (!p || p->collider == f.self) return false;
    if (p->trigger && !f.hitTriggers) return false;
    const int layer = QueryLayer(*p);
    if (!Physics::MaskContains(f.layerMask, layer)) return false;
    // The matrix rules need a collider to ask for, so without self they are passed over. With them
    // on, triggers are refused even when hitTriggers is set.
    if (f.useCollisionMatrix && f.self) {
        if (p->trigger) return false;
        if (!owner->LayersCollide(f.self->gameObject()->layer(), layer)) return false;
        if (owner->IgnoresPair(f.self, p->collider)) return false;
        // A controller does not collide with colliders of its own hierarchy.
        if (p->collider->transform()->IsChildOf(f.self->transform())) return false;
    }
    return true;
}

// A cheap first test on a whole object. True for a body promises nothing about its children, so
// callers must still put the resolved collider through Accepts.
bool PhysicsWorld::Impl::ObjectMayPass(const btCollisionObject* object, const QueryFilter& f) const {
    if (!object) return false;
    if (object->getUserIndex() == kBodyObject) return true;  // children are checked one by one
    return Accepts(static_cast<const ColliderProxy*>(object->getUserPointer()), f);
}
}  // namespace engine
