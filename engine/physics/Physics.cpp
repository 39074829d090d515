/*
 * Forwards static calls to the single PhysicsWorld and keeps no state of its own. Queries first
 * turn the layer mask and trigger choice into a QueryFilter, then ask the world; overloads without
 * a hit argument pass null and give only the yes or no. Calls that speak of ignoring layers are
 * inverted on the way, because the world records which layers do collide.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

PhysicsWorld::QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld::QueryFilter f;
    f.layerMask = layerMask;
    // UseGlobal reads the world's flag at the moment of the query, so a change to the setting
    // takes effect from the next query on. Ignore matches neither test and leaves triggers out.
    f.hitTriggers =
        triggers == QueryTriggerInteraction::Collide ||
        (triggers == QueryTriggerInteraction::UseGlobal && PhysicsWorld::Get().queriesHitTriggers());
    return f;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, Filter(layerMask, triggers), &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, Filter(layerMask, triggers), nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, Filter(layerMask, triggers));
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    // The difference serves as direction and, through its length, as the limit: from (0, 0, 0) to
    // (3, 0, 4) the ray points along (3, 0, 4) and ends after 5 metres. Equal points give a zero
    // direction, which is a miss.
    Vector3 d = end - start;
    return PhysicsWorld::Get().Raycast(start, d, d.magnitude(), Filter(layerMask, triggers), &hit);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    return PhysicsWorld::Get().Raycast(start, d, d.magnitude(), Filter(layerMask, triggers), nullptr);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, Filter(layerMask, triggers),
                                          &hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().OverlapSphere(position, radius, Filter(layerMask, triggers), false);
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    // Passes true for firstOnly because one collider already settles the answer; OverlapSphere
    // above passes false to get them all.
    return !PhysicsWorld::Get().OverlapSphere(position, radius, Filter(layerMask, triggers), true).empty();
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Get().SetQueriesHitTriggers(hit);
}
Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}
void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Ignoring is the absence of colliding, hence the negation. Layers outside 0-31 are logged by
    // the world and change nothing.
    PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A layer outside 0-31 counts as colliding in the world, so the answer for it is false.
    return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

int Physics::GetLayerCollisionMask(int layer) {
    // The cast keeps the bit pattern: a layer that collides with all 32 has every bit set and
    // comes out as -1, equal to kAllLayers.
    return static_cast<int>(PhysicsWorld::Get().LayerMask(layer));
}
void Physics::ResetLayerCollisions() {
    PhysicsWorld::Get().ResetLayerCollisions();
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    // Null is reported here because SetIgnorePair returns silently on it.
    if (!a || !b) {
        Log::Error("IgnoreCollision needs two colliders");
        return;
    }
    PhysicsWorld::Get().SetIgnorePair(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    // Both pointers are tested first, since IgnoresPair reads their serials as soon as one ignored
    // pair is stored.
    return a && b && PhysicsWorld::Get().IgnoresPair(a, b);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().SyncTransforms(true);
}

}  // namespace engine
