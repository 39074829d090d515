#pragma once
// The library's ray, sweep and contact callbacks, passing only what our query rules accept.
// Physics module only.
#include <vector>

#include "engine/physics/world/PhysicsWorldImpl.h"

namespace engine {

// Nearest blocking hit of a swept convex shape.
struct ConvexCallback : btCollisionWorld::ConvexResultCallback {
    ConvexCallback(const PhysicsWorld::Impl& w, const PhysicsWorld::QueryFilter& f, const btVector3& dir)
        : impl(w), filter(f), direction(dir) {}
    const PhysicsWorld::Impl& impl;
    PhysicsWorld::QueryFilter filter;
    btVector3 direction;
    const std::vector<const Collider*>* skip = nullptr;  // overlapping at the start (sphere casts)
    bool rejectReceding = false;                         // controller: surfaces it moves away from
    ColliderProxy* found = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override;
};

// Every collider a probe object touches, with its deepest point.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const PhysicsWorld::Impl& w, const PhysicsWorld::QueryFilter& f,
                    const btCollisionObject* me)
        : impl(w), filter(f), self(me) {}
    const PhysicsWorld::Impl& impl;
    PhysicsWorld::QueryFilter filter;
    const btCollisionObject* self;
    struct Found {
        ColliderProxy* proxy;
        float distance;  // deepest point, metres (negative inside)
        btVector3 push;  // deepest point's normal towards the query shape
    };
    mutable std::vector<Found> found;
    // A sphere probe tests plain shapes itself.
    bool sphere = false;
    btVector3 centre{0, 0, 0};
    float radius = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override;
};

// The nearest hit of a ray, or one hit per collider.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const PhysicsWorld::Impl& w, const PhysicsWorld::QueryFilter& f, bool collectAll)
        : impl(w), filter(f), all(collectAll) {}
    const PhysicsWorld::Impl& impl;
    PhysicsWorld::QueryFilter filter;
    bool all;
    struct Hit {
        ColliderProxy* proxy;
        float fraction;
        btVector3 normal;
        int triangle;
    };
    mutable std::vector<Hit> hits;
    btVector3 from{0, 0, 0}, dir{0, 0, 1};
    float length = 0;
    bool plain = true;  // plain shapes are tested here and never reach the library's narrow phase

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
    btScalar Record(const btCollisionObject* o, ColliderProxy* p, float fraction, const btVector3& n,
                    int triangle);
};

}  // namespace engine
