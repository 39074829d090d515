#pragma once
// The physics world's own side: the library's objects behind each collider and body, the pair
// rules and the contact records. Physics module only; nothing outside engine/physics includes it.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/world/Conversions.h"
#include "engine/physics/world/QueryTrees.h"

namespace engine {

class CollisionMesh;

// Closer than this (metres) counts as touching for collision calls: the library's contact breaking
// distance, so a contact is reported in the step that resolves the impact. Triggers need overlap.
constexpr float kContactDistance = 0.02f;
constexpr float kTriggerDistance = 0.0f;
// Friction of every surface; the library multiplies the two sides, so this gives 0.6 per pair.
constexpr float kFriction = 0.7746f;
constexpr float kMinExtent = 0.0005f;

enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };

inline uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

// The local poses of a transform and its ancestors as last synced: comparing them is far cheaper
// than working out world poses.
struct PoseStamp {
    struct Link {
        const Transform* transform;
        unsigned long long serial;  // the transform's pose serial then; 0 = compare the values
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> links;
    // The world stamp of the transform when the links last matched; 0 = not seen since taken.
    unsigned long long world = 0;

    bool Same(const Transform* t) const {
        size_t i = 0;
        for (; t; t = t->parent(), ++i) {
            if (i >= links.size()) return false;
            const Link& l = links[i];
            // Most of the world stands still: an untouched transform needs no comparing.
            if (l.serial == t->poseSerial() && l.transform == t) continue;
            const Quaternion& q = t->localRotation();
            if (l.transform != t || l.position != t->localPosition() || l.scale != t->localScale() ||
                l.rotation.x != q.x || l.rotation.y != q.y || l.rotation.z != q.z || l.rotation.w != q.w)
                return false;
        }
        return i == links.size();
    }
    // Same(), without walking the links while the transform's world stamp shows that neither it
    // nor anything above it was touched since they last matched.
    bool Unchanged(const Transform* t) {
        const unsigned long long now = t->worldStamp();
        if (now == world) return true;
        if (!Same(t)) return false;
        world = now;
        return true;
    }
    void Take(const Transform* t) {
        world = 0;
        links.clear();
        for (; t; t = t->parent()) {
            const Vector3& p = t->localPosition();
            const Quaternion& q = t->localRotation();
            const Vector3& s = t->localScale();
            // A value that is not a number never compares equal, so such a pose always counts as moved.
            const bool numbers = p == p && s == s && q.x == q.x && q.y == q.y && q.z == q.z && q.w == q.w;
            links.push_back({t, numbers ? t->poseSerial() : 0, p, q, s});
        }
    }
};

struct BodyProxy;

// The library side of one live collider.
struct ColliderProxy {
    // What a query's filter reads first share the first line with the collider.
    Collider* collider = nullptr;
    bool trigger = false;
    mutable int queryLayer = 0;                       // the object's layer, as QueryLayer() last read it
    mutable unsigned long long queryLayerAt = ~0ull;  // GameObject::layerVersion() then
    Transform* transform = nullptr;                   // the collider's, which never changes
    CharacterController* controller = nullptr;
    BodyProxy* body = nullptr;     // compound owner: solid collider carried by a body
    Rigidbody* follows = nullptr;  // standalone collider that moves with a body (triggers, meshes)
    int childIndex = -1;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btCollisionShape> meshBase;  // unscaled mesh under a scaled one
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const CollisionMesh> mesh;
    std::unique_ptr<btCollisionObject> object;  // standalone colliders only
    Vector3 scale;                              // lossy scale the shape was built with
    Vector3 position;                           // last synced world pose of the shape
    Quaternion rotation;
    PoseStamp stamp;
    int layer = 0;         // as the last step paired it
    bool stirred = false;  // its transform changed since the still colliders were gathered
    bool moving = false;   // on a body or a controller
    bool dynamic = false;  // carried by a non-kinematic body
    float volume = 0;
    QueryTrees::Leaf query;  // a standalone collider's place in the rays' trees
    bool shapeFits = true;   // finite and within WorldBounds::kMaxShapeSize, as last built
    bool outside = false;    // left out of the world: its shape or pose did not fit
    bool reported = false;   // its leaving out was logged; cleared when it joins
};

// The library side of one live rigid body.
struct BodyProxy {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> children;  // compound child i
    btVector3 com{0, 0, 0};                // centre of mass in the object's frame, metres
    Vector3 objectPosition;                // object pose last written or seen
    Quaternion objectRotation;
    PoseStamp stamp;
    bool builtKinematic = false;
    float builtMass = 0;
    CollisionDetectionMode builtMode = CollisionDetectionMode::Discrete;
    bool movePending = false, rotatePending = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    btVector3 velocityBefore{0, 0, 0};
    QueryTrees::Leaf query;  // its place in the rays' trees
    bool shapeFits = true;   // finite and within WorldBounds::kMaxShapeSize, as last built
    bool outside = false;    // left out of the world: its shape or pose did not fit
    bool reported = false;   // its leaving out was logged; cleared when it joins
};

struct ContactRecord {
    Handle<Collider> a, b;  // a has the lower serial
    bool trigger = false;
    bool entered = false;              // its enter call went out
    std::vector<ContactPoint> points;  // seen from a: normals point towards a
    Vector3 velocityA, velocityB;
};

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld* o);
    ~Impl();

    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return impl->ObjectsAllowed(static_cast<btCollisionObject*>(p0->m_clientObject),
                                        static_cast<btCollisionObject*>(p1->m_clientObject));
        }
    };

    PhysicsWorld* owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    PairFilter filter;
    std::vector<std::unique_ptr<ColliderProxy>> colliders;  // in order of joining
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::map<uint64_t, ContactRecord> contacts;
    unsigned long long syncedVersion = ~0ull;
    bool refreshAllPairs = false;
    int treeChanges = 0;  // objects added since the broadphase trees were last rebalanced
    // The rays' trees place objects by their colliders' layers as the last step read them; while
    // no layer changed since, rays may use them.
    QueryTrees queryTrees;
    unsigned long long queryLayersAt = ~0ull;  // GameObject::layerVersion() when they were placed

    // Standalone colliders that stood still, passed over together while the transforms of theirs
    // and of their ancestors keep the serials noted here; colliders joining or leaving regather.
    struct QuietLink {
        const Transform* transform;
        unsigned long long serial;
    };
    std::vector<QuietLink> quietLinks;     // each still collider's transform, then ancestors not yet listed
    std::vector<ColliderProxy*> restless;  // the other standalone colliders, in order of joining
    bool quietKnown = false;
    bool QuietUnchanged() const;
    void GatherQuiet();

    // Objects added one by one leave the query trees unbalanced; rebalance after many additions.
    void OptimizeTree() {
        if (treeChanges > 32 && treeChanges * 8 > world.getNumCollisionObjects()) {
            broadphase.optimize();
            treeChanges = 0;
        }
    }

    static Impl* active;

    // Rules.
    static Rigidbody* BodyOf(const ColliderProxy* p) { return p->body ? p->body->rb : p->follows; }
    bool PairAllowed(const ColliderProxy* a, const ColliderProxy* b) const;
    bool ObjectsAllowed(const btCollisionObject* a, const btCollisionObject* b) const;
    ColliderProxy* Resolve(const btCollisionObject* object, int childIndex) const;
    bool Accepts(const ColliderProxy* p, const QueryFilter& filter) const;
    bool ObjectMayPass(const btCollisionObject* object, const QueryFilter& filter) const;

    // The rays' trees. Every object joins, leaves and has its box set through these. An object
    // whose shape or pose is not finite or lies beyond the world's bounds is left out of the world
    // and of the trees (with a log line), since the library's trees break on such boxes; it joins
    // again when a later pose fits.
    void JoinObject(ColliderProxy& p);
    void JoinBody(BodyProxy& b);
    void LeaveObject(ColliderProxy& p);
    void LeaveBody(BodyProxy& b);
    void SetBox(btCollisionObject* object);
    static bool ShapeFits(const btCollisionShape& shape);
    // After the step read every collider's layer: objects move to the trees of their layers.
    void PlaceByLayers();
    bool QueryTreesCurrent() const { return queryLayersAt == GameObject::layerVersion(); }

    // Membership.
    static Rigidbody* FindBody(const Collider* c);
    void BuildShape(ColliderProxy& p);
    void Attach(ColliderProxy& p, bool buildBody = true);
    void Detach(ColliderProxy& p, bool buildBody = true);
    void BuildBody(BodyProxy& b);
    void ApplyBodySettings(BodyProxy& b);
    void RefreshPairs(btCollisionObject* object);
    ColliderProxy* ProxyOf(const Collider* c) const { return c ? c->proxy_ : nullptr; }

    // Poses.
    static void ShapePose(const Collider* c, Vector3& position, Quaternion& rotation);
    void WriteBack(BodyProxy& b);

    // Contacts.
    Vector3 VelocityOf(const ColliderProxy* p) const;
    void GatherContacts(std::map<uint64_t, ContactRecord>& now) const;
    void DeliverContacts(std::map<uint64_t, ContactRecord>&& now);
    void DeliverExitsFor(const Collider* c);
    static void Dispatch(const ContactRecord& record, int kind);
};

}  // namespace engine
