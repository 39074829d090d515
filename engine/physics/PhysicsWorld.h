#pragma once
// The one physics world behind colliders, bodies, controllers and queries: keeps the library's
// objects in step with transforms, runs fixed steps and raises the contact calls. Engine code only;
// game code uses Physics, the colliders and Rigidbody.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;
enum class ForceMode;

class PhysicsWorld {
  public:
    static PhysicsWorld& Get();

    // Which colliders a query sees.
    struct QueryFilter {
        int layerMask = -1;
        bool hitTriggers = true;
        const Collider* self = nullptr;  // left out (controller moves)
        bool useCollisionMatrix =
            false;  // controller moves: also the layer matrix and ignored pairs of `self`
    };
    // A controller sweep's nearest blocking hit.
    struct SweepHit {
        float distance = 0;  // metres along the motion
        Vector3 point;
        Vector3 normal;
        Collider* collider = nullptr;
    };

    // Membership, called from the components' enable and disable calls.
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    // Shape, centre or trigger flag changed.
    void RefreshCollider(Collider* collider);
    void ForgetCollider(const Collider* collider);  // destroyed: drop its ignored pairs
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    // Mass, kinematic flag, gravity, drag, constraints or detection mode changed.
    void RefreshBody(Rigidbody* body);

    Bounds ColliderBounds(const Collider* collider) const;
    Rigidbody* AttachedBody(const Collider* collider) const;

    // Body state.
    Vector3 BodyVelocity(const Rigidbody* body) const;
    void SetBodyVelocity(Rigidbody* body, const Vector3& velocity);
    Vector3 BodyAngularVelocity(const Rigidbody* body) const;
    void SetBodyAngularVelocity(Rigidbody* body, const Vector3& velocity);
    bool BodyPose(const Rigidbody* body, Vector3& position, Quaternion& rotation) const;
    void TeleportBody(Rigidbody* body, const Vector3* position, const Quaternion* rotation);
    void MoveBody(Rigidbody* body, const Vector3* position, const Quaternion* rotation);
    void AddBodyForce(Rigidbody* body, const Vector3& force, const Vector3* atPosition, ForceMode mode);
    void AddBodyTorque(Rigidbody* body, const Vector3& torque, ForceMode mode);
    Vector3 BodyCenterOfMass(const Rigidbody* body) const;

    // Character controllers: the capsule's centre in the world, a sweep of it and overlap recovery.
    bool SweepController(const CharacterController* controller, const Vector3& centre, const Vector3& motion,
                         SweepHit& hit);
    // Sum of the pushes that take the capsule at `centre`, grown by `skin` metres, out of what it
    // overlaps by more than 2 mm; false when free.
    bool ControllerPenetration(const CharacterController* controller, const Vector3& centre, float skin,
                               Vector3& push);
    void PlaceController(CharacterController* controller, const Vector3& centre);

    // Queries.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 const QueryFilter& filter, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       const QueryFilter& filter);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    const QueryFilter& filter, RaycastHit* hit);
    std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, const QueryFilter& filter,
                                         bool firstOnly);

    // Settings (kept across Clear; ResetSettings restores the defaults).
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    void SetLayersCollide(int layer1, int layer2, bool collide);
    bool LayersCollide(int layer1, int layer2) const;
    uint32_t LayerMask(int layer) const;
    void ResetLayerCollisions();
    void SetIgnorePair(const Collider* a, const Collider* b, bool ignore);
    bool IgnoresPair(const Collider* a, const Collider* b) const;
    // Rays and overlap spheres test boxes, spheres and capsules with our own exact tests, far
    // cheaper than the library's general casts; off leaves every shape to the library, to compare.
    bool plainShapeTests() const { return plainShapeTests_; }
    void SetPlainShapeTests(bool on) { plainShapeTests_ = on; }
    void ResetSettings();

    // Pushes moved transforms into the world; cheap when no transform changed.
    void SyncTransforms(bool force = false);
    // One fixed step of `dt` seconds followed by the contact calls.
    void Step(float dt);
    // Drops every library object; live colliders leave the world without exit calls (Engine::Reset).
    void Clear();

    struct Impl;

  private:
    PhysicsWorld();
    ~PhysicsWorld();
    Impl& World();

    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    bool plainShapeTests_ = true;
    uint32_t layerMasks_[32];
    std::vector<uint64_t> ignoredPairs_;  // sorted keys of collider serial pairs
};

}  // namespace engine
