/*
 * Holds the world's settings and owns the library side through impl_, which World() builds on
 * first need and Clear drops. Settings sit in plain members so they outlast Clear; code here that
 * changes them must cope with a null impl_. Layer rules are 32 bit masks, one per layer, while
 * ignored collider pairs are a sorted vector of keys.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/world/PhysicsWorldImpl.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld instance;
    return instance;
}

PhysicsWorld::PhysicsWorld() {
    ResetSettings();
}
// At exit the colliders may be gone already: only the library objects are released.
PhysicsWorld::~PhysicsWorld() {
    impl_.reset();
}

PhysicsWorld::Impl& PhysicsWorld::World() {
    if (!impl_) impl_ = std::make_unique<Impl>(this);
    return *impl_;
}

void PhysicsWorld::Clear() {
    if (!impl_) return;
    // The components outlive the Impl, so their proxy pointers are nulled before it goes;
    // Rigidbody::inWorld and Changed rely on null meaning "not in the world".
    for (auto& p : impl_->colliders) p->collider->proxy_ = nullptr;
    for (auto& b : impl_->bodies) b->rb->proxy_ = nullptr;
    impl_.reset();
}

void PhysicsWorld::ResetSettings() {
    gravity_ = {0.0f, -9.81f, 0.0f};
    queriesHitTriggers_ = true;
    plainShapeTests_ = true;
    ResetLayerCollisions();
    ignoredPairs_.clear();
    if (impl_) impl_->world.setGravity(Bt(gravity_));
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    if (!impl_) return;
    impl_->world.setGravity(Bt(g));
    for (auto& b : impl_->bodies) impl_->ApplyBodySettings(*b);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("layer out of range in the collision matrix: " + std::to_string(a) + ", " +
                   std::to_string(b));
        return;
    }
    // Both masks change so the matrix stays symmetric: separating 10 and 19 clears bit 19 in mask
    // 10 and bit 10 in mask 19.
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        layerMasks_[a] |= bitB;
        layerMasks_[b] |= bitA;
    } else {
        layerMasks_[a] &= ~bitB;
        layerMasks_[b] &= ~bitA;
    }
    // Only a flag is set, so a run of calls, as in PhysicsSettings::Apply, does not refresh pairs
    // once per call.
    if (impl_) impl_->refreshAllPairs = true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // Unknown layers collide with everything, in line with the full mask LayerMask gives for them.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerMasks_[a] >> b) & 1u;
}

uint32_t PhysicsWorld::LayerMask(int layer) const {
    return layer >= 0 && layer < 32 ? layerMasks_[layer] : ~0u;
}

void PhysicsWorld::ResetLayerCollisions() {
    for (auto& m : layerMasks_) m = ~0u;
    if (impl_) impl_->refreshAllPairs = true;
}

void PhysicsWorld::SetIgnorePair(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    uint64_t key = PairKey(a->serial(), b->serial());
    // One search finds both the key and the place where inserting it keeps the vector sorted,
    // which the binary search in IgnoresPair depends on.
    auto it = std::lower_bound(ignoredPairs_.begin(), ignoredPairs_.end(), key);
    bool present = it != ignoredPairs_.end() && *it == key;
    // Leaving when the state already matches prevents duplicate keys and ensures that erase below
    // gets an iterator to the key itself.
    if (ignore == present) return;
    if (ignore) {
        ignoredPairs_.insert(it, key);
    } else {
        ignoredPairs_.erase(it);
    }
    if (!impl_) return;
    for (const Collider* c : {a, b}) {
        ColliderProxy* p = c->proxy_;
        if (!p) continue;
        // A collider with its own library object is refreshed through that, one carried by a rigid
        // body through the body's object.
        impl_->RefreshPairs(p->object ? p->object.get() : (p->body ? p->body->body.get() : nullptr));
    }
}

bool PhysicsWorld::IgnoresPair(const Collider* a, const Collider* b) const {
    if (ignoredPairs_.empty()) return false;
    return std::binary_search(ignoredPairs_.begin(), ignoredPairs_.end(), PairKey(a->serial(), b->serial()));
}

}  // namespace engine
