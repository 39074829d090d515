// Objects joining, leaving and moving in the library world, and in the rays' trees with them.
#include "engine/core/GameObject.h"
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

}  // namespace

void PhysicsWorld::Impl::JoinObject(ColliderProxy& p) {
    world.addCollisionObject(p.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    queryTrees.Insert(p.object.get(), p.query, LayersNow(p));
}

void PhysicsWorld::Impl::JoinBody(BodyProxy& b) {
    world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    queryTrees.Insert(b.body.get(), b.query, LayersNow(b));
}

void PhysicsWorld::Impl::LeaveObject(ColliderProxy& p) {
    queryTrees.Remove(p.query);
    world.removeCollisionObject(p.object.get());
}

void PhysicsWorld::Impl::LeaveBody(BodyProxy& b) {
    queryTrees.Remove(b.query);
    if (b.body->isInWorld()) world.removeRigidBody(b.body.get());
}

void PhysicsWorld::Impl::SetBox(btCollisionObject* object) {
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
