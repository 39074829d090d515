// Objects joining, leaving and moving in the library world, and in the rays' trees with them.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/WorldBounds.h"
#include "engine/physics/world/PhysicsWorldImpl.h"

namespace engine {
namespace {

unsigned int LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

// The layers of a collider, and of a body's colliders, as their objects have them now.
unsigned int LayersNow(const ColliderProxy& p) {
    return LayerBit(p.collider->gameObject()->layer());
}
unsigned int LayersNow(const BodyProxy& b) {
    unsigned int layers = 0;
    for (const ColliderProxy* c : b.children) layers |= LayersNow(*c);
    return layers;
}

QueryTrees::Leaf* LeafOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kBodyObject)
        return &static_cast<BodyProxy*>(object->getUserPointer())->query;
    if (object->getUserIndex() == kColliderObject)
        return &static_cast<ColliderProxy*>(object->getUserPointer())->query;
    return nullptr;
}

// An origin within the world's bounds and a rotation whose entries are numbers (a rotation's lie
// within ±1): with a shape that fits, the object's box is then finite and bounded.
bool PoseFits(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    if (!WorldBounds::Within(o.x()) || !WorldBounds::Within(o.y()) || !WorldBounds::Within(o.z()))
        return false;
    const btMatrix3x3& m = t.getBasis();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(std::abs(m[r][c]) <= 2.0f)) return false;
    return true;
}

void LogLeftOut(const GameObject* go, bool shapeFits, const btTransform& t) {
    const std::string name = go ? go->name() : std::string("an object");
    if (!shapeFits) {
        Log::Error("physics: " + name +
                   " left out of the world: its shape is not finite or larger than the world's bounds");
        return;
    }
    const btVector3& o = t.getOrigin();
    char at[96];
    std::snprintf(at, sizeof at, "(%g, %g, %g)", o.x(), o.y(), o.z());
    Log::Error("physics: " + name + " left out of the world: its place " + at +
               " or rotation is not finite or beyond the world's bounds");
}

// Whether an object stays out of the world at pose `t`, told once until it fits again.
bool StaysOut(const GameObject* go, bool shapeFits, const btTransform& t, bool& reported) {
    if (shapeFits && PoseFits(t)) {
        reported = false;
        return false;
    }
    if (!reported) LogLeftOut(go, shapeFits, t);
    reported = true;
    return true;
}

}  // namespace

bool PhysicsWorld::Impl::ShapeFits(const btCollisionShape& shape) {
    btVector3 centre;
    btScalar radius = 0;
    shape.getBoundingSphere(centre, radius);
    return centre.length() + radius <= WorldBounds::kMaxShapeSize;  // false for NaN
}

void PhysicsWorld::Impl::JoinObject(ColliderProxy& p) {
    p.outside = StaysOut(p.collider->gameObject(), p.shapeFits, p.object->getWorldTransform(), p.reported);
    if (p.outside) return;
    world.addCollisionObject(p.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    queryTrees.Insert(p.object.get(), p.query, LayersNow(p));
}

void PhysicsWorld::Impl::JoinBody(BodyProxy& b) {
    b.outside = StaysOut(b.rb->gameObject(), b.shapeFits, b.body->getWorldTransform(), b.reported);
    if (b.outside) return;
    world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    queryTrees.Insert(b.body.get(), b.query, LayersNow(b));
}

void PhysicsWorld::Impl::LeaveObject(ColliderProxy& p) {
    queryTrees.Remove(p.query);
    if (!p.outside) world.removeCollisionObject(p.object.get());
    p.outside = false;
}

void PhysicsWorld::Impl::LeaveBody(BodyProxy& b) {
    queryTrees.Remove(b.query);
    if (b.body->isInWorld()) world.removeRigidBody(b.body.get());
    b.outside = false;
}

void PhysicsWorld::Impl::SetBox(btCollisionObject* object) {
    // One look at the new pose before the library's trees take its box.
    const bool poseFits = PoseFits(object->getWorldTransform());
    if (object->getUserIndex() == kBodyObject) {
        BodyProxy& b = *static_cast<BodyProxy*>(object->getUserPointer());
        if (b.outside || !poseFits) {
            if (b.outside && !(poseFits && b.shapeFits)) return;  // still left out
            LeaveBody(b);
            JoinBody(b);
            return;
        }
    } else if (object->getUserIndex() == kColliderObject) {
        ColliderProxy& p = *static_cast<ColliderProxy*>(object->getUserPointer());
        if (p.outside || !poseFits) {
            if (p.outside && !(poseFits && p.shapeFits)) return;  // still left out
            LeaveObject(p);
            JoinObject(p);
            return;
        }
    }
    world.updateSingleAabb(object);
    if (QueryTrees::Leaf* leaf = LeafOf(object)) queryTrees.Moved(object, *leaf);
}

void PhysicsWorld::Impl::PlaceByLayers() {
    for (auto& up : colliders)
        if (up->object) queryTrees.Relayer(up->object.get(), up->query, LayersNow(*up));
    for (auto& up : bodies)
        if (up->body) queryTrees.Relayer(up->body.get(), up->query, LayersNow(*up));
    queryLayersAt = GameObject::layerVersion();
}

}  // namespace engine
