#pragma once
// Physics queries (rays, lines, sphere casts, overlaps) and world settings (gravity, which layers
// collide, pairs of colliders that ignore each other). Queries see every transform change made
// before them, including changes since the last fixed step.
//
// Layer masks are 32-bit sets of layers as the game writes them: bit n is layer n, -1 is every
// layer, -525313 every layer but 10 and 19.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a query reports triggers: the global setting, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
  public:
    static constexpr int kAllLayers = -1;
    static constexpr int kIgnoreRaycastLayer = 2;
    // Every layer but "ignore raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    // Longest cast, metres; larger (or infinite) distances are clamped to it.
    static constexpr float kMaxCastDistance = 100000.0f;

    // The nearest hit along the ray within maxDistance. A zero direction, a distance of 0 or less,
    // or an origin inside a collider (for that collider) misses.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kMaxCastDistance, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kMaxCastDistance,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider, nearest first (equal distances in collider creation order).
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kMaxCastDistance,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The ray from start to end; true when something lies between.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Sweeps a sphere (radius in metres) along the ray; colliders the sphere overlaps at the start
    // are not reported. hit.distance is how far the centre travelled.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kMaxCastDistance, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere, nearest surface first, then creation order.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether queries with UseGlobal report triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Metres per second squared; default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    // The layer collision matrix (all pairs collide by default). It filters contacts, triggers and
    // controller moves, not queries (those take masks).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Layers that `layer` collides with, as a mask.
    static int GetLayerCollisionMask(int layer);
    // Every pair collides again.
    static void ResetLayerCollisions();
    // Two colliders that neither touch nor trigger each other (kept until either is destroyed).
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);

    // Pushes transform changes into the world now (queries and fixed steps do this by themselves).
    static void SyncTransforms();
    // True when a layer is in a mask.
    static bool MaskContains(int layerMask, int layer) {
        return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
    }
};

}  // namespace engine
