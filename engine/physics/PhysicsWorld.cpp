#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

btVector3 Bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 Ours(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion Bt(const Quaternion& q) {
    Quaternion n = q.normalized();
    return {n.x, n.y, n.z, n.w};
}
Quaternion Ours(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(Bt(q), Bt(p));
}

// Closer than this (metres) counts as touching for collision calls: the library's contact breaking
// distance, so a contact is reported in the step that resolves the impact. Triggers need overlap.
constexpr float kContactDistance = 0.02f;
constexpr float kTriggerDistance = 0.0f;
// Friction of every surface; the library multiplies the two sides, so this gives 0.6 per pair.
constexpr float kFriction = 0.7746f;
constexpr float kMinExtent = 0.0005f;

enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };

uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

bool SamePose(const Vector3& p, const Quaternion& q, const Vector3& p2, const Quaternion& q2) {
    return p == p2 && q.x == q2.x && q.y == q2.y && q.z == q2.z && q.w == q2.w;
}

// The local poses of a transform and its ancestors as last synced: comparing them is far cheaper
// than working out world poses.
struct PoseStamp {
    struct Link {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> links;

    bool Same(const Transform* t) const {
        size_t i = 0;
        for (; t; t = t->parent(), ++i) {
            if (i >= links.size()) return false;
            const Link& l = links[i];
            const Quaternion& q = t->localRotation();
            if (l.transform != t || l.position != t->localPosition() || l.scale != t->localScale() ||
                l.rotation.x != q.x || l.rotation.y != q.y || l.rotation.z != q.z || l.rotation.w != q.w)
                return false;
        }
        return i == links.size();
    }
    void Take(const Transform* t) {
        links.clear();
        for (; t; t = t->parent())
            links.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
    }
};

}  // namespace

struct BodyProxy;

// The library side of one live collider.
struct ColliderProxy {
    Collider* collider = nullptr;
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
    int layer = 0;
    bool trigger = false;
    bool moving = false;   // on a body or a controller
    bool dynamic = false;  // carried by a non-kinematic body
    float volume = 0;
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

PhysicsWorld::Impl* PhysicsWorld::Impl::active = nullptr;

namespace {

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (PhysicsWorld::Impl::active && !PhysicsWorld::Impl::active->ObjectsAllowed(a, b)) {
        // Rules can change while a pair lives (layers, ignores): drop its stale points.
        if (pair.m_algorithm) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool ShapePairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* a = static_cast<const ColliderProxy*>(s0->getUserPointer());
    auto* b = static_cast<const ColliderProxy*>(s1->getUserPointer());
    if (!a || !b || !PhysicsWorld::Impl::active) return true;
    return PhysicsWorld::Impl::active->PairAllowed(a, b);
}

}  // namespace

PhysicsWorld::Impl::Impl(PhysicsWorld* o)
    : owner(o), dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    filter.impl = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(NearCallback);
    world.setGravity(Bt(owner->gravity_));
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    active = this;
    gCompoundChildShapePairCallback = ShapePairAllowed;
    gCompoundCompoundChildShapePairCallback = ShapePairAllowed;
}

PhysicsWorld::Impl::~Impl() {
    // Objects must leave the library world before either is destroyed.
    for (auto& b : bodies)
        if (b->body && b->body->isInWorld()) world.removeRigidBody(b->body.get());
    for (auto& p : colliders)
        if (p->object) world.removeCollisionObject(p->object.get());
    if (active == this) {
        active = nullptr;
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }
}

// --- rules ---------------------------------------------------------------------------------------

bool PhysicsWorld::Impl::PairAllowed(const ColliderProxy* a, const ColliderProxy* b) const {
    if (a == b) return false;
    Rigidbody* ra = BodyOf(a);
    if (ra && ra == BodyOf(b)) return false;
    if (!owner->LayersCollide(a->collider->gameObject()->layer(), b->collider->gameObject()->layer()))
        return false;
    if (owner->IgnoresPair(a->collider, b->collider)) return false;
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
        return body->children.size() == 1 ? body->children[0] : nullptr;
    }
    if (object->getUserIndex() == kColliderObject)
        return static_cast<ColliderProxy*>(object->getUserPointer());
    return nullptr;
}

bool PhysicsWorld::Impl::Accepts(const ColliderProxy* p, const QueryFilter& f) const {
    if (!p || p->collider == f.self) return false;
    if (p->trigger && !f.hitTriggers) return false;
    int layer = p->collider->gameObject()->layer();
    if (!Physics::MaskContains(f.layerMask, layer)) return false;
    if (f.useCollisionMatrix && f.self) {
        if (p->trigger) return false;
        if (!owner->LayersCollide(f.self->gameObject()->layer(), layer)) return false;
        if (owner->IgnoresPair(f.self, p->collider)) return false;
        // A controller does not collide with colliders of its own hierarchy.
        if (p->collider->transform()->IsChildOf(f.self->transform())) return false;
    }
    return true;
}

bool PhysicsWorld::Impl::ObjectMayPass(const btCollisionObject* object, const QueryFilter& f) const {
    if (!object) return false;
    if (object->getUserIndex() == kBodyObject) return true;  // children are checked one by one
    return Accepts(static_cast<const ColliderProxy*>(object->getUserPointer()), f);
}

// --- membership ----------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::Impl::FindBody(const Collider* c) {
    if (dynamic_cast<const CharacterController*>(c)) return nullptr;
    for (GameObject* go = c->gameObject(); go; go = go->ParentObject())
        if (auto* rb = go->GetComponent<Rigidbody>(); rb && rb->proxy_) return rb;
    return nullptr;
}

void PhysicsWorld::Impl::ShapePose(const Collider* c, Vector3& position, Quaternion& rotation) {
    Transform* t = c->transform();
    position = t->TransformPoint(c->center());
    rotation = t->rotation();
}

void PhysicsWorld::Impl::BuildShape(ColliderProxy& p) {
    p.shape.reset();
    p.meshBase.reset();
    p.meshArray.reset();
    p.mesh.reset();
    ColliderShape s = p.collider->Shape();
    p.scale = p.collider->transform()->lossyScale();
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            btVector3 half(std::max(std::abs(s.halfExtents.x), kMinExtent),
                           std::max(std::abs(s.halfExtents.y), kMinExtent),
                           std::max(std::abs(s.halfExtents.z), kMinExtent));
            auto box = std::make_unique<btBoxShape>(half);
            // Thin boxes need a margin smaller than themselves.
            box->setMargin(std::min(0.04f, 0.25f * half[half.minAxis()]));
            p.volume = 8 * half.x() * half.y() * half.z();
            p.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere: {
            float r = std::max(std::abs(s.radius), kMinExtent);
            p.shape = std::make_unique<btSphereShape>(r);
            p.volume = 4.18879f * r * r * r;
            break;
        }
        case ColliderShape::Kind::Capsule: {
            float r = std::max(std::abs(s.radius), kMinExtent);
            float cylinder = std::max(0.0f, std::abs(s.height) - 2 * r);
            if (s.axis == 0) {
                p.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            } else if (s.axis == 2) {
                p.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            } else {
                p.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            }
            p.volume = Mathf::PI * r * r * cylinder + 4.18879f * r * r * r;
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (!s.mesh || s.mesh->triangleCount() == 0) {
                Log::Warning("MeshCollider without triangles on " + p.collider->gameObject()->name());
                p.shape = std::make_unique<btEmptyShape>();
                p.volume = 0;
                break;
            }
            p.mesh = s.mesh;
            const auto& verts = s.mesh->vertices();
            const auto& idx = s.mesh->indices();
            p.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                s.mesh->triangleCount(), const_cast<int*>(idx.data()), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(verts.size()), const_cast<btScalar*>(&verts[0].x),
                static_cast<int>(sizeof(Vector3)));
            auto base = std::make_unique<btBvhTriangleMeshShape>(p.meshArray.get(), true);
            Vector3 sc = s.meshScale;
            if (sc == Vector3::one()) {
                p.shape = std::move(base);
            } else {
                p.shape = std::make_unique<btScaledBvhTriangleMeshShape>(base.get(), Bt(sc));
                p.meshBase = std::move(base);
            }
            Vector3 size = Vector3::Scale(s.mesh->bounds().size(), sc);
            p.volume = std::abs(size.x * size.y * size.z);
            break;
        }
    }
    p.shape->setUserPointer(&p);
}

void PhysicsWorld::Impl::Attach(ColliderProxy& p, bool buildBody) {
    Collider* c = p.collider;
    p.trigger = c->isTrigger() && !p.controller;
    p.layer = c->gameObject()->layer();
    p.body = nullptr;
    p.follows = nullptr;
    p.dynamic = false;
    p.moving = p.controller != nullptr;
    BuildShape(p);
    ShapePose(c, p.position, p.rotation);
    p.stamp.Take(c->transform());
    Rigidbody* rb = FindBody(c);
    bool meshShape = p.mesh != nullptr || dynamic_cast<btEmptyShape*>(p.shape.get()) != nullptr;
    if (rb && !p.trigger && !(meshShape && !rb->isKinematic())) {
        BodyProxy* b = rb->proxy_;
        p.body = b;
        p.moving = true;
        p.dynamic = !rb->isKinematic();
        b->children.push_back(&p);
        if (buildBody) BuildBody(*b);
        return;
    }
    if (rb) {
        p.follows = rb;
        p.moving = true;
    }
    p.object = std::make_unique<btCollisionObject>();
    btCollisionObject* o = p.object.get();
    o->setCollisionShape(p.shape.get());
    o->setWorldTransform(Pose(p.position, p.rotation));
    o->setUserPointer(&p);
    o->setUserIndex(kColliderObject);
    o->setFriction(kFriction);
    int flags = o->getCollisionFlags();
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (p.moving) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        o->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        o->forceActivationState(ISLAND_SLEEPING);
    }
    o->setCollisionFlags(flags);
    world.addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    ++treeChanges;
}

void PhysicsWorld::Impl::Detach(ColliderProxy& p, bool buildBody) {
    if (p.body) {
        BodyProxy* b = p.body;
        b->children.erase(std::remove(b->children.begin(), b->children.end(), &p), b->children.end());
        p.body = nullptr;
        if (buildBody) BuildBody(*b);
    }
    if (p.object) {
        world.removeCollisionObject(p.object.get());
        p.object.reset();
    }
    p.follows = nullptr;
    p.childIndex = -1;
}

void PhysicsWorld::Impl::BuildBody(BodyProxy& b) {
    Rigidbody* rb = b.rb;
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (b.body) {
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
        if (b.body->isInWorld()) world.removeRigidBody(b.body.get());
    }
    Transform* t = rb->transform();
    Vector3 op = t->position();
    Quaternion orot = t->rotation();
    Quaternion inv = Quaternion::Inverse(orot);
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    // Centre of mass: the children's volume-weighted centre.
    btVector3 com(0, 0, 0);
    float total = 0;
    std::vector<btTransform> local;
    for (ColliderProxy* c : b.children) {
        Vector3 pos;
        Quaternion rot;
        ShapePose(c->collider, pos, rot);
        local.push_back(Pose(inv * (pos - op), inv * rot));
        float w = std::max(c->volume, 1e-9f);
        com += local.back().getOrigin() * w;
        total += w;
    }
    if (total > 0) com /= total;
    b.com = com;
    for (size_t i = 0; i < b.children.size(); ++i) {
        btTransform ct = local[i];
        ct.setOrigin(ct.getOrigin() - com);
        compound->addChildShape(ct, b.children[i]->shape.get());
        b.children[i]->childIndex = static_cast<int>(i);
        b.children[i]->dynamic = !rb->isKinematic();
    }
    bool kinematic = rb->isKinematic();
    float mass = kinematic ? 0.0f : std::max(rb->mass(), 0.0001f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (b.children.empty()) {
            inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
        } else {
            compound->calculateLocalInertia(mass, inertia);
        }
    }
    // A lone child at the centre of mass is used as it is: the library sweeps only plain shapes
    // for continuous detection.
    btCollisionShape* shape = compound.get();
    if (b.children.size() == 1) {
        const btTransform& only = compound->getChildTransform(0);
        if (only.getOrigin().length2() < 1e-12f &&
            only.getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-5f)
            shape = b.children[0]->shape.get();
    }
    if (!kinematic && shape != compound.get()) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = Pose(op, orot) * btTransform(btQuaternion::getIdentity(), com);
    info.m_friction = kFriction;
    info.m_restitution = 0;
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(&b);
    body->setUserIndex(kBodyObject);
    body->forceActivationState(DISABLE_DEACTIVATION);
    if (kinematic)
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.body = std::move(body);
    b.compound = std::move(compound);  // after the body took the new shape: the old one is no longer used
    b.builtKinematic = kinematic;
    b.builtMass = mass;
    b.builtMode = rb->collisionDetectionMode();
    b.objectPosition = op;
    b.objectRotation = orot;
    b.stamp.Take(t);
    for (ColliderProxy* c : b.children) c->stamp.Take(c->collider->transform());
    ApplyBodySettings(b);
    world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!rb->useGravity() || kinematic) b.body->setGravity(btVector3(0, 0, 0));
    if (!kinematic) {
        b.body->setLinearVelocity(linear * b.body->getLinearFactor());
        b.body->setAngularVelocity(angular * b.body->getAngularFactor());
    }
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyProxy& b) {
    Rigidbody* rb = b.rb;
    btRigidBody* body = b.body.get();
    int c = rb->constraints();
    using namespace RigidbodyConstraints;
    body->setLinearFactor(btVector3((c & FreezePositionX) ? 0.f : 1.f, (c & FreezePositionY) ? 0.f : 1.f,
                                    (c & FreezePositionZ) ? 0.f : 1.f));
    body->setAngularFactor(btVector3((c & FreezeRotationX) ? 0.f : 1.f, (c & FreezeRotationY) ? 0.f : 1.f,
                                     (c & FreezeRotationZ) ? 0.f : 1.f));
    body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
    body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
    // Damping per second: the library scales velocity by (1 - d) each second.
    body->setDamping(1.0f - std::exp(-std::max(rb->drag(), 0.0f)),
                     1.0f - std::exp(-std::max(rb->angularDrag(), 0.0f)));
    int flags = body->getFlags();
    if (rb->useGravity() && !rb->isKinematic()) {
        body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(world.getGravity());
    } else {
        body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    body->setCcdMotionThreshold(0);
    body->setCcdSweptSphereRadius(0);
    if (rb->collisionDetectionMode() != CollisionDetectionMode::Discrete && !rb->isKinematic() &&
        !b.children.empty()) {
        btVector3 mn, mx;
        b.compound->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 half = (mx - mn) * 0.5f;
        float smallest = std::max(half[half.minAxis()], kMinExtent);
        body->setCcdMotionThreshold(smallest * 0.5f);
        body->setCcdSweptSphereRadius(smallest * 0.8f);
    }
}

void PhysicsWorld::Impl::RefreshPairs(btCollisionObject* object) {
    if (object && object->getBroadphaseHandle()) world.refreshBroadphaseProxy(object);
}

void PhysicsWorld::Impl::WriteBack(BodyProxy& b) {
    const btTransform& bt = b.body->getWorldTransform();
    Quaternion rot = Ours(bt.getRotation());
    Vector3 pos = Ours(bt.getOrigin() - bt.getBasis() * b.com);
    Transform* t = b.rb->transform();
    if (SamePose(pos, rot, b.objectPosition, b.objectRotation)) return;
    t->SetPositionAndRotation(pos, rot);
    b.objectPosition = t->position();
    b.objectRotation = t->rotation();
    b.stamp.Take(t);
    for (ColliderProxy* c : b.children) c->stamp.Take(c->collider->transform());
}

// --- contacts ------------------------------------------------------------------------------------

Vector3 PhysicsWorld::Impl::VelocityOf(const ColliderProxy* p) const {
    if (p->body) return Ours(p->body->velocityBefore);
    if (p->follows && p->follows->proxy_) return Ours(p->follows->proxy_->velocityBefore);
    if (p->controller) return p->controller->velocity();
    return Vector3::zero();
}

void PhysicsWorld::Impl::GatherContacts(std::map<uint64_t, ContactRecord>& now) const {
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > kContactDistance) continue;
            ColliderProxy* c0 = Resolve(o0, pt.m_index0);
            ColliderProxy* c1 = Resolve(o1, pt.m_index1);
            if (!c0 || !c1 || !PairAllowed(c0, c1)) continue;
            if ((c0->trigger || c1->trigger) && pt.getDistance() > kTriggerDistance) continue;
            uint64_t key = PairKey(c0->collider->serial(), c1->collider->serial());
            auto [it, fresh] = now.try_emplace(key);
            ContactRecord& rec = it->second;
            bool zeroIsA = c0->collider->serial() < c1->collider->serial();
            const ColliderProxy* pa = zeroIsA ? c0 : c1;
            const ColliderProxy* pb = zeroIsA ? c1 : c0;
            if (fresh) {
                rec.a = Handle<Collider>(pa->collider);
                rec.b = Handle<Collider>(pb->collider);
                rec.trigger = pa->trigger || pb->trigger;
                rec.velocityA = VelocityOf(pa);
                rec.velocityB = VelocityOf(pb);
            }
            // The library's normal points from body 1 to body 0.
            Vector3 normal = Ours(pt.m_normalWorldOnB);
            if (!zeroIsA) normal = -normal;
            Vector3 point = Ours((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            rec.points.push_back({point, normal, pt.getDistance(), pa->collider, pb->collider});
        }
    }
}

namespace {

enum EventKind { kEnter = 0, kStay = 1, kExit = 2 };

// Live components of the collider's object, then of its body's object when that is another one.
std::vector<Handle<Component>> Targets(Collider* c) {
    std::vector<Handle<Component>> out;
    auto add = [&out](GameObject* go) {
        for (auto& comp : go->components())
            if (comp->isActiveAndEnabled()) out.emplace_back(comp.get());
    };
    add(c->gameObject());
    if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
        add(rb->gameObject());
    return out;
}

Collision MakeCollision(Collider* other, const std::vector<ContactPoint>& points, bool flip,
                        const Vector3& selfVel, const Vector3& otherVel) {
    Collision col;
    col.collider = other;
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.rigidbody = other->attachedRigidbody();
    col.layer = other->gameObject()->layer();
    col.contacts.reserve(points.size());
    for (const ContactPoint& p : points) {
        ContactPoint q = p;
        if (flip) {
            q.normal = -p.normal;
            std::swap(q.thisCollider, q.otherCollider);
        }
        col.contacts.push_back(q);
    }
    if (!col.contacts.empty()) col.normal = col.contacts[0].normal;
    col.relativeVelocity = otherVel - selfVel;
    return col;
}

}  // namespace

void PhysicsWorld::Impl::Dispatch(const ContactRecord& rec, int kind) {
    Collider* a = rec.a.Get();
    Collider* b = rec.b.Get();
    if (!a || !b) return;
    auto send = [&](Collider* self, Collider* other, bool flip) {
        std::vector<Handle<Component>> targets = Targets(self);
        if (rec.trigger) {
            for (auto& h : targets) {
                Component* comp = h.Get();
                if (!comp || !comp->isActiveAndEnabled()) continue;
                if (kind == kEnter) comp->OnTriggerEnter(other);
                if (kind == kStay) comp->OnTriggerStay(other);
                if (kind == kExit) comp->OnTriggerExit(other);
            }
            return;
        }
        Collision col = MakeCollision(other, rec.points, flip, flip ? rec.velocityB : rec.velocityA,
                                      flip ? rec.velocityA : rec.velocityB);
        for (auto& h : targets) {
            Component* comp = h.Get();
            if (!comp || !comp->isActiveAndEnabled()) continue;
            if (kind == kEnter) comp->OnCollisionEnter(col);
            if (kind == kStay) comp->OnCollisionStay(col);
            if (kind == kExit) comp->OnCollisionExit(col);
        }
    };
    send(a, b, false);
    if (!rec.b.Get() || !rec.a.Get()) return;
    send(b, a, true);
}

void PhysicsWorld::Impl::DeliverContacts(std::map<uint64_t, ContactRecord>&& now) {
    struct Event {
        uint64_t key;
        int kind;
        ContactRecord record;
    };
    std::vector<Event> events;
    for (auto& [key, rec] : contacts)
        if (!now.count(key) && rec.entered) events.push_back({key, kExit, rec});
    for (auto& [key, rec] : now) {
        auto old = contacts.find(key);
        bool stay = old != contacts.end() && old->second.entered;
        if (stay) rec.entered = true;
        events.push_back({key, stay ? kStay : kEnter, rec});
    }
    contacts = std::move(now);
    for (Event& e : events) {
        if (e.kind != kExit) {
            // Something earlier in this round may have taken a side out of the world.
            auto it = contacts.find(e.key);
            if (it == contacts.end()) continue;
            Collider* a = e.record.a.Get();
            Collider* b = e.record.b.Get();
            if (!a || !b || !a->inWorld() || !b->inWorld()) continue;
            it->second.entered = true;
        }
        Dispatch(e.record, e.kind);
    }
}

void PhysicsWorld::Impl::DeliverExitsFor(const Collider* c) {
    std::vector<ContactRecord> ended;
    for (auto it = contacts.begin(); it != contacts.end();) {
        if (it->second.a.Get() == c || it->second.b.Get() == c) {
            if (it->second.entered) ended.push_back(std::move(it->second));
            it = contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& rec : ended) Dispatch(rec, kExit);
}

// --- the facade ----------------------------------------------------------------------------------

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
    for (auto& p : impl_->colliders) p->collider->proxy_ = nullptr;
    for (auto& b : impl_->bodies) b->rb->proxy_ = nullptr;
    impl_.reset();
}

void PhysicsWorld::ResetSettings() {
    gravity_ = {0.0f, -9.81f, 0.0f};
    queriesHitTriggers_ = true;
    ResetLayerCollisions();
    ignoredPairs_.clear();
    if (impl_) impl_->world.setGravity(Bt(gravity_));
}

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->proxy_) return;
    Impl& w = World();
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = c;
    proxy->controller = dynamic_cast<CharacterController*>(c);
    c->proxy_ = proxy.get();
    ColliderProxy* raw = proxy.get();
    w.colliders.push_back(std::move(proxy));
    w.Attach(*raw);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    if (!c->proxy_ || !impl_) return;
    Impl& w = *impl_;
    w.DeliverExitsFor(c);
    ColliderProxy* p = c->proxy_;
    if (!p) return;  // an exit call took it out already
    w.Detach(*p);
    c->proxy_ = nullptr;
    w.colliders.erase(
        std::find_if(w.colliders.begin(), w.colliders.end(), [p](auto& u) { return u.get() == p; }));
}

void PhysicsWorld::RefreshCollider(Collider* c) {
    if (!c->proxy_ || !impl_) return;
    impl_->Detach(*c->proxy_);
    impl_->Attach(*c->proxy_);
}

void PhysicsWorld::ForgetCollider(const Collider* c) {
    uint32_t s = c->serial();
    ignoredPairs_.erase(
        std::remove_if(
            ignoredPairs_.begin(), ignoredPairs_.end(),
            [s](uint64_t k) { return static_cast<uint32_t>(k >> 32) == s || static_cast<uint32_t>(k) == s; }),
        ignoredPairs_.end());
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (rb->proxy_) return;
    Impl& w = World();
    auto proxy = std::make_unique<BodyProxy>();
    proxy->rb = rb;
    rb->proxy_ = proxy.get();
    BodyProxy* b = proxy.get();
    w.bodies.push_back(std::move(proxy));
    // Colliders already in the world that now belong to this body move over.
    for (auto& p : w.colliders) {
        if (Impl::FindBody(p->collider) != rb) continue;
        w.Detach(*p);
        w.Attach(*p, false);
    }
    w.BuildBody(*b);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    if (!rb->proxy_ || !impl_) return;
    Impl& w = *impl_;
    BodyProxy* b = rb->proxy_;
    if (b->body && b->body->isInWorld()) w.world.removeRigidBody(b->body.get());
    rb->proxy_ = nullptr;
    std::vector<ColliderProxy*> moved;
    for (auto& p : w.colliders)
        if (p->body == b || p->follows == rb) moved.push_back(p.get());
    for (ColliderProxy* p : moved) {
        p->body = nullptr;  // the body is going: no rebuild
        w.Detach(*p, false);
        w.Attach(*p);
    }
    w.bodies.erase(std::find_if(w.bodies.begin(), w.bodies.end(), [b](auto& u) { return u.get() == b; }));
}

void PhysicsWorld::RefreshBody(Rigidbody* rb) {
    if (!rb->proxy_ || !impl_) return;
    BodyProxy* b = rb->proxy_;
    float mass = rb->isKinematic() ? 0.0f : std::max(rb->mass(), 0.0001f);
    if (b->builtKinematic != rb->isKinematic() || b->builtMass != mass ||
        b->builtMode != rb->collisionDetectionMode()) {
        // Colliders' dynamic flags follow the kinematic switch.
        for (ColliderProxy* c : b->children) c->dynamic = !rb->isKinematic();
        impl_->BuildBody(*b);
        return;
    }
    impl_->ApplyBodySettings(*b);
}

Bounds PhysicsWorld::ColliderBounds(const Collider* c) const {
    Bounds out(c->transform()->position(), Vector3::zero());
    const ColliderProxy* p = c->proxy_;
    if (!p) return out;
    btVector3 mn, mx;
    if (p->object) {
        p->shape->getAabb(p->object->getWorldTransform(), mn, mx);
    } else if (p->body && p->body->body) {
        btTransform t =
            p->body->body->getWorldTransform() * p->body->compound->getChildTransform(p->childIndex);
        p->shape->getAabb(t, mn, mx);
    } else {
        return out;
    }
    out.SetMinMax(Ours(mn), Ours(mx));
    return out;
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* c) const {
    if (c->proxy_) {
        if (c->proxy_->body) return c->proxy_->body->rb;
        return c->proxy_->follows;
    }
    return Impl::FindBody(c);
}

// --- bodies --------------------------------------------------------------------------------------

Vector3 PhysicsWorld::BodyVelocity(const Rigidbody* rb) const {
    return rb->proxy_ ? Ours(rb->proxy_->body->getLinearVelocity()) : Vector3::zero();
}

void PhysicsWorld::SetBodyVelocity(Rigidbody* rb, const Vector3& v) {
    // Frozen axes stay frozen whatever is set.
    if (rb->proxy_ && !rb->isKinematic())
        rb->proxy_->body->setLinearVelocity(Bt(v) * rb->proxy_->body->getLinearFactor());
}

Vector3 PhysicsWorld::BodyAngularVelocity(const Rigidbody* rb) const {
    return rb->proxy_ ? Ours(rb->proxy_->body->getAngularVelocity()) : Vector3::zero();
}

void PhysicsWorld::SetBodyAngularVelocity(Rigidbody* rb, const Vector3& v) {
    if (rb->proxy_ && !rb->isKinematic())
        rb->proxy_->body->setAngularVelocity(Bt(v) * rb->proxy_->body->getAngularFactor());
}

bool PhysicsWorld::BodyPose(const Rigidbody* rb, Vector3& position, Quaternion& rotation) const {
    const BodyProxy* b = rb->proxy_;
    if (!b) return false;
    const btTransform& t = b->body->getWorldTransform();
    rotation = Ours(t.getRotation());
    position = Ours(t.getOrigin() - t.getBasis() * b->com);
    return true;
}

void PhysicsWorld::TeleportBody(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
    Transform* t = rb->transform();
    if (position) t->SetPosition(*position);
    if (rotation) t->SetRotation(*rotation);
    BodyProxy* b = rb->proxy_;
    if (!b) return;
    b->objectPosition = t->position();
    b->objectRotation = t->rotation();
    btTransform pose =
        Pose(b->objectPosition, b->objectRotation) * btTransform(btQuaternion::getIdentity(), b->com);
    b->body->setWorldTransform(pose);
    b->body->setInterpolationWorldTransform(pose);
    impl_->world.updateSingleAabb(b->body.get());
}

void PhysicsWorld::MoveBody(Rigidbody* rb, const Vector3* position, const Quaternion* rotation) {
    BodyProxy* b = rb->proxy_;
    if (!b) {
        if (position) rb->transform()->SetPosition(*position);
        if (rotation) rb->transform()->SetRotation(*rotation);
        return;
    }
    if (position) {
        b->movePending = true;
        b->movePosition = *position;
    }
    if (rotation) {
        b->rotatePending = true;
        b->moveRotation = *rotation;
    }
}

void PhysicsWorld::AddBodyForce(Rigidbody* rb, const Vector3& force, const Vector3* at, ForceMode mode) {
    BodyProxy* b = rb->proxy_;
    if (!b || rb->isKinematic()) return;
    btRigidBody* body = b->body.get();
    btVector3 f = Bt(force);
    float mass = b->builtMass;
    btVector3 rel = at ? Bt(*at) - body->getCenterOfMassPosition() : btVector3(0, 0, 0);
    switch (mode) {
        case ForceMode::Force:
            at ? body->applyForce(f, rel) : body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            at ? body->applyForce(f * mass, rel) : body->applyCentralForce(f * mass);
            break;
        case ForceMode::Impulse:
            at ? body->applyImpulse(f, rel) : body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            at ? body->applyImpulse(f * mass, rel) : body->applyCentralImpulse(f * mass);
            break;
    }
}

void PhysicsWorld::AddBodyTorque(Rigidbody* rb, const Vector3& torque, ForceMode mode) {
    BodyProxy* b = rb->proxy_;
    if (!b || rb->isKinematic()) return;
    btRigidBody* body = b->body.get();
    btVector3 t = Bt(torque);
    // The mode's angular equivalents: through the inertia for the mass-free modes.
    btVector3 scaled = body->getInvInertiaTensorWorld().inverse() * t;
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            body->applyTorque(scaled);
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body->applyTorqueImpulse(scaled);
            break;
    }
}

Vector3 PhysicsWorld::BodyCenterOfMass(const Rigidbody* rb) const {
    if (!rb->proxy_) return rb->transform()->position();
    return Ours(rb->proxy_->body->getCenterOfMassPosition());
}

// --- controllers ---------------------------------------------------------------------------------

namespace {

// Exact ray and sphere tests for the plain shapes: far cheaper than the library's general casts.
enum class Plain { None, Sphere, Box, Capsule };

Plain PlainKind(const btCollisionShape* s) {
    switch (s->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return Plain::Sphere;
        case BOX_SHAPE_PROXYTYPE:
            return Plain::Box;
        case CAPSULE_SHAPE_PROXYTYPE:
            return Plain::Capsule;
        default:
            return Plain::None;
    }
}

// Entry of a ray (unit direction) into a sphere; origins inside miss.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, float r, float& t) {
    btVector3 oc = o - c;
    float cc = oc.dot(oc) - r * r;
    if (cc <= 0) return false;
    float b = oc.dot(d);
    float h = b * b - cc;
    if (h < 0) return false;
    t = -b - std::sqrt(h);
    return t >= 0;
}

// Ray from `from` along unit `dir` up to `length`: the first entry into the shape, with its normal.
bool RayPlain(Plain kind, const btCollisionShape* s, const btTransform& t, const btVector3& from,
              const btVector3& dir, float length, float& dist, btVector3& normal) {
    btTransform inv = t.inverse();
    btVector3 o = inv * from;
    btVector3 d = inv.getBasis() * dir;
    btVector3 n(0, 0, 0);
    float hit = 0;
    switch (kind) {
        case Plain::Sphere: {
            float r = static_cast<const btSphereShape*>(s)->getRadius();
            if (!RaySphere(o, d, btVector3(0, 0, 0), r, hit)) return false;
            n = (o + d * hit) / r;
            break;
        }
        case Plain::Box: {
            btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            if (std::abs(o.x()) < h.x() && std::abs(o.y()) < h.y() && std::abs(o.z()) < h.z()) return false;
            float enter = -1e30f, exit = 1e30f;
            int axis = -1;
            for (int i = 0; i < 3; ++i) {
                if (std::abs(d[i]) < 1e-12f) {
                    if (std::abs(o[i]) > h[i]) return false;
                    continue;
                }
                float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
                if (t1 > t2) std::swap(t1, t2);
                if (t1 > enter) {
                    enter = t1;
                    axis = i;
                }
                exit = std::min(exit, t2);
            }
            if (axis < 0 || enter > exit || enter < 0) return false;
            hit = enter;
            n[axis] = d[axis] > 0 ? -1.f : 1.f;
            break;
        }
        case Plain::Capsule: {
            auto* cap = static_cast<const btCapsuleShape*>(s);
            float r = cap->getRadius();
            btVector3 a(0, 0, 0);
            a[cap->getUpAxis()] = cap->getHalfHeight();
            btVector3 ba = a * 2, pa = -a;  // segment from -a to +a
            btVector3 oa = o - pa;
            float baba = ba.dot(ba);
            float along = baba > 0 ? btClamped(oa.dot(ba) / baba, 0.f, 1.f) : 0.f;
            if ((oa - ba * along).length2() <= r * r) return false;  // inside
            float best = 1e30f;
            btVector3 bestN(0, 0, 0);
            float bard = ba.dot(d), baoa = ba.dot(oa);
            float qa = baba - bard * bard;
            if (qa > 1e-12f) {
                float qb = baba * oa.dot(d) - baoa * bard;
                float qc = baba * oa.dot(oa) - baoa * baoa - r * r * baba;
                float disc = qb * qb - qa * qc;
                if (disc >= 0) {
                    float tc = (-qb - std::sqrt(disc)) / qa;
                    float y = baoa + tc * bard;
                    if (tc >= 0 && y > 0 && y < baba) {
                        best = tc;
                        bestN = (oa + d * tc - ba * (y / baba)) / r;
                    }
                }
            }
            for (const btVector3& c : {pa, a}) {
                float ts;
                if (RaySphere(o, d, c, r, ts) && ts < best) {
                    best = ts;
                    bestN = (o + d * ts - c) / r;
                }
            }
            if (best > 1e29f) return false;
            hit = best;
            n = bestN;
            break;
        }
        case Plain::None:
            return false;
    }
    if (hit > length) return false;
    dist = hit;
    normal = (t.getBasis() * n).normalized();
    return true;
}

// Signed distance from a point to a plain shape's surface (negative inside).
float DistancePlain(Plain kind, const btCollisionShape* s, const btTransform& t, const btVector3& point) {
    btVector3 q = t.inverse() * point;
    switch (kind) {
        case Plain::Sphere:
            return q.length() - static_cast<const btSphereShape*>(s)->getRadius();
        case Plain::Box: {
            btVector3 h = static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin();
            btVector3 e(std::abs(q.x()) - h.x(), std::abs(q.y()) - h.y(), std::abs(q.z()) - h.z());
            btVector3 outside(std::max(e.x(), 0.f), std::max(e.y(), 0.f), std::max(e.z(), 0.f));
            return outside.length() + std::min(std::max(e.x(), std::max(e.y(), e.z())), 0.f);
        }
        case Plain::Capsule: {
            auto* cap = static_cast<const btCapsuleShape*>(s);
            int axis = cap->getUpAxis();
            btVector3 c(0, 0, 0);
            c[axis] = btClamped(q[axis], -cap->getHalfHeight(), cap->getHalfHeight());
            return (q - c).length() - cap->getRadius();
        }
        case Plain::None:
            break;
    }
    return 0;
}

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

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return impl.ObjectMayPass(static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* p = impl.Resolve(r.m_hitCollisionObject, child);
        if (!impl.Accepts(p, filter)) return m_closestHitFraction;
        if (skip && std::find(skip->begin(), skip->end(), p->collider) != skip->end())
            return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0) n.normalize();
        if (rejectReceding && n.dot(direction) >= -1e-4f) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction && found) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        found = p;
        normal = n;
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
};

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

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!impl.ObjectMayPass(o, filter)) return false;
        Plain kind = sphere ? PlainKind(o->getCollisionShape()) : Plain::None;
        if (kind == Plain::None) return true;
        ColliderProxy* p = impl.Resolve(o, -1);
        if (!impl.Accepts(p, filter)) return false;
        float d = DistancePlain(kind, o->getCollisionShape(), o->getWorldTransform(), centre) - radius;
        if (d <= 0) found.push_back({p, d, btVector3(0, 0, 0)});
        return false;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        bool selfIsA = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderProxy* p = impl.Resolve(other, selfIsA ? index1 : index0);
        if (!impl.Accepts(p, filter)) return 0;
        float d = cp.getDistance();
        if (d > 0) return 0;
        btVector3 n = selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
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
};

btCapsuleShape ControllerCapsule(const ColliderShape& s) {
    float r = std::max(s.radius, kMinExtent);
    return btCapsuleShape(r, std::max(0.0f, s.height - 2 * r));
}

}  // namespace

bool PhysicsWorld::SweepController(const CharacterController* cc, const Vector3& centre,
                                   const Vector3& motion, SweepHit& hit) {
    if (!cc->proxy_ || !impl_) return false;
    float length = motion.magnitude();
    if (length < 1e-7f) return false;
    btCapsuleShape capsule = ControllerCapsule(cc->Shape());
    QueryFilter f;
    f.hitTriggers = false;
    f.self = cc;
    f.useCollisionMatrix = true;
    btVector3 dir = Bt(motion / length);
    ConvexCallback cb(*impl_, f, dir);
    cb.rejectReceding = true;
    btTransform from(btQuaternion::getIdentity(), Bt(centre));
    btTransform to(btQuaternion::getIdentity(), Bt(centre + motion));
    impl_->world.convexSweepTest(&capsule, from, to, cb, 0);
    if (!cb.found) return false;
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = Ours(cb.point);
    hit.normal = Ours(cb.normal);
    hit.collider = cb.found->collider;
    return true;
}

bool PhysicsWorld::ControllerPenetration(const CharacterController* cc, const Vector3& centre, float skin,
                                         Vector3& push) {
    push = Vector3::zero();
    if (!cc->proxy_ || !impl_) return false;
    ColliderShape grown = cc->Shape();
    grown.radius += skin;
    grown.height += 2 * skin;
    btCapsuleShape capsule = ControllerCapsule(grown);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(centre)));
    QueryFilter f;
    f.hitTriggers = false;
    f.self = cc;
    f.useCollisionMatrix = true;
    OverlapCallback cb(*impl_, f, &probe);
    impl_->world.contactTest(&probe, cb);
    bool any = false;
    for (auto& found : cb.found) {
        if (found.distance > -0.002f) continue;
        push += Ours(found.push * -found.distance);
        any = true;
    }
    return any;
}

void PhysicsWorld::PlaceController(CharacterController* cc, const Vector3& centre) {
    ColliderProxy* p = cc->proxy_;
    if (!p || !p->object || !impl_) return;
    p->position = centre;
    p->rotation = cc->transform()->rotation();
    p->stamp.Take(cc->transform());
    p->object->setWorldTransform(Pose(p->position, p->rotation));
    impl_->world.updateSingleAabb(p->object.get());
}

// --- queries -------------------------------------------------------------------------------------

namespace {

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

    // Plain shapes are tested here and never reach the library's narrow phase.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!impl.ObjectMayPass(o, filter)) return false;
        Plain kind = PlainKind(o->getCollisionShape());
        if (kind == Plain::None) return true;
        ColliderProxy* p = impl.Resolve(o, -1);
        if (!impl.Accepts(p, filter)) return false;
        float d;
        btVector3 n;
        if (RayPlain(kind, o->getCollisionShape(), o->getWorldTransform(), from, dir, length, d, n))
            const_cast<RayCallback*>(this)->Record(o, p, d / length, n, -1);
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* o = r.m_collisionObject;
        bool body = o->getUserIndex() == kBodyObject;
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* p = impl.Resolve(o, body ? index : -1);
        if (!impl.Accepts(p, filter)) return m_closestHitFraction;
        btVector3 n =
            normalInWorldSpace ? r.m_hitNormalLocal : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0) n.normalize();
        return Record(o, p, r.m_hitFraction, n, (!body && p->mesh) ? index : -1);
    }
    btScalar Record(const btCollisionObject* o, ColliderProxy* p, float fraction, const btVector3& n,
                    int triangle) {
        if (all) {
            for (Hit& h : hits) {
                if (h.proxy != p) continue;
                if (fraction < h.fraction) h = {p, fraction, n, triangle};
                return m_closestHitFraction;
            }
            hits.push_back({p, fraction, n, triangle});
            m_collisionObject = o;
            return m_closestHitFraction;
        }
        if (!hits.empty() && fraction >= hits[0].fraction) return m_closestHitFraction;
        hits.assign(1, {p, fraction, n, triangle});
        m_closestHitFraction = fraction;
        m_collisionObject = o;
        return fraction;
    }
};

// One ray test along a unit direction, shared by the nearest-hit and every-hit queries.
void RunRay(PhysicsWorld::Impl& impl, RayCallback& cb, const Vector3& origin, const Vector3& dir,
            float dist) {
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    cb.from = Bt(origin);
    cb.dir = Bt(dir);
    cb.length = dist;
    impl.OptimizeTree();
    impl.world.rayTest(Bt(origin), Bt(origin + dir * dist), cb);
}

RaycastHit ToHit(const RayCallback::Hit& h, const Vector3& origin, const Vector3& dir, float dist) {
    RaycastHit r;
    r.distance = h.fraction * dist;
    r.point = origin + dir * r.distance;
    r.normal = Ours(h.normal);
    r.collider = h.proxy->collider;
    r.triangleIndex = h.triangle;
    return r;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           const QueryFilter& f, RaycastHit* hit) {
    if (!impl_) return false;
    float dl = direction.magnitude();
    if (dl < 1e-6f || !(maxDistance > 0)) return false;
    SyncTransforms();
    float dist = std::min(maxDistance, Physics::kMaxCastDistance);
    Vector3 dir = direction / dl;
    RayCallback cb(*impl_, f, false);
    RunRay(*impl_, cb, origin, dir, dist);
    if (cb.hits.empty()) return false;
    if (hit) *hit = ToHit(cb.hits[0], origin, dir, dist);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, const QueryFilter& f) {
    std::vector<RaycastHit> out;
    if (!impl_) return out;
    float dl = direction.magnitude();
    if (dl < 1e-6f || !(maxDistance > 0)) return out;
    SyncTransforms();
    float dist = std::min(maxDistance, Physics::kMaxCastDistance);
    Vector3 dir = direction / dl;
    RayCallback cb(*impl_, f, true);
    RunRay(*impl_, cb, origin, dir, dist);
    for (auto& h : cb.hits) out.push_back(ToHit(h, origin, dir, dist));
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->serial() < b.collider->serial();
    });
    return out;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              float maxDistance, const QueryFilter& f, RaycastHit* hit) {
    if (!impl_) return false;
    float dl = direction.magnitude();
    if (dl < 1e-6f || !(maxDistance > 0)) return false;
    SyncTransforms();
    float r = std::max(radius, kMinExtent);
    std::vector<Collider*> overlapping = OverlapSphere(origin, r, f, false);
    std::vector<const Collider*> skip(overlapping.begin(), overlapping.end());
    float dist = std::min(maxDistance, Physics::kMaxCastDistance);
    Vector3 dir = direction / dl;
    btSphereShape sphere(r);
    ConvexCallback cb(*impl_, f, Bt(dir));
    cb.skip = &skip;
    btTransform from(btQuaternion::getIdentity(), Bt(origin));
    btTransform to(btQuaternion::getIdentity(), Bt(origin + dir * dist));
    impl_->world.convexSweepTest(&sphere, from, to, cb, 0);
    if (!cb.found) return false;
    if (hit) {
        hit->distance = cb.m_closestHitFraction * dist;
        hit->point = Ours(cb.point);
        hit->normal = Ours(cb.normal);
        hit->collider = cb.found->collider;
        hit->triangleIndex = -1;
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, const QueryFilter& f,
                                                   bool firstOnly) {
    std::vector<Collider*> out;
    if (!impl_ || !(radius >= 0)) return out;
    SyncTransforms();
    btSphereShape sphere(std::max(radius, kMinExtent));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(centre)));
    OverlapCallback cb(*impl_, f, &probe);
    cb.sphere = true;
    cb.centre = Bt(centre);
    cb.radius = std::max(radius, kMinExtent);
    impl_->OptimizeTree();
    impl_->world.contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(), [](const auto& a, const auto& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.proxy->collider->serial() < b.proxy->collider->serial();
    });
    for (auto& found : cb.found) {
        out.push_back(found.proxy->collider);
        if (firstOnly) break;
    }
    return out;
}

// --- settings ------------------------------------------------------------------------------------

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
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        layerMasks_[a] |= bitB;
        layerMasks_[b] |= bitA;
    } else {
        layerMasks_[a] &= ~bitB;
        layerMasks_[b] &= ~bitA;
    }
    if (impl_) impl_->refreshAllPairs = true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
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
    auto it = std::lower_bound(ignoredPairs_.begin(), ignoredPairs_.end(), key);
    bool present = it != ignoredPairs_.end() && *it == key;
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
        impl_->RefreshPairs(p->object ? p->object.get() : (p->body ? p->body->body.get() : nullptr));
    }
}

bool PhysicsWorld::IgnoresPair(const Collider* a, const Collider* b) const {
    if (ignoredPairs_.empty()) return false;
    return std::binary_search(ignoredPairs_.begin(), ignoredPairs_.end(), PairKey(a->serial(), b->serial()));
}

// --- stepping ------------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms(bool force) {
    if (!impl_) return;
    Impl& w = *impl_;
    unsigned long long version = Transform::poseVersion();
    if (!force && version == w.syncedVersion) return;
    w.syncedVersion = version;
    for (auto& up : w.bodies) {
        BodyProxy& b = *up;
        Transform* t = b.rb->transform();
        bool unchanged = b.stamp.Same(t);
        for (ColliderProxy* c : b.children) unchanged = unchanged && c->stamp.Same(c->collider->transform());
        if (unchanged) continue;
        b.stamp.Take(t);
        for (ColliderProxy* c : b.children) c->stamp.Take(c->collider->transform());
        Vector3 pos = t->position();
        Quaternion rot = t->rotation();
        // A scaled or re-posed child inside the body needs the compound rebuilt.
        bool rebuild = false;
        Quaternion inv = Quaternion::Inverse(rot);
        for (ColliderProxy* c : b.children) {
            Vector3 cp;
            Quaternion cr;
            Impl::ShapePose(c->collider, cp, cr);
            if (c->collider->transform()->lossyScale() != c->scale) {
                rebuild = true;
                break;
            }
            btTransform expected = Pose(inv * (cp - pos), inv * cr);
            expected.setOrigin(expected.getOrigin() - b.com);
            const btTransform& have = b.compound->getChildTransform(c->childIndex);
            if ((expected.getOrigin() - have.getOrigin()).length2() > 1e-10f ||
                (expected.getRotation() - have.getRotation()).length2() > 1e-10f) {
                rebuild = true;
                break;
            }
        }
        if (rebuild) {
            if (b.body->isInWorld()) w.world.removeRigidBody(b.body.get());
            for (ColliderProxy* c : b.children) {
                w.BuildShape(*c);
                Impl::ShapePose(c->collider, c->position, c->rotation);
            }
            w.BuildBody(b);
            continue;
        }
        if (SamePose(pos, rot, b.objectPosition, b.objectRotation)) continue;
        b.objectPosition = pos;
        b.objectRotation = rot;
        btTransform pose = Pose(pos, rot) * btTransform(btQuaternion::getIdentity(), b.com);
        b.body->setWorldTransform(pose);
        // Dynamic bodies are teleported (velocity kept); kinematic ones derive their velocity at the step.
        if (!b.builtKinematic) b.body->setInterpolationWorldTransform(pose);
        w.world.updateSingleAabb(b.body.get());
    }
    for (auto& up : w.colliders) {
        ColliderProxy& p = *up;
        if (!p.object) continue;
        Collider* c = p.collider;
        if (p.stamp.Same(c->transform())) continue;
        p.stamp.Take(c->transform());
        if (c->transform()->lossyScale() != p.scale) {
            w.Detach(p);
            w.Attach(p);
            continue;
        }
        Vector3 pos;
        Quaternion rot;
        Impl::ShapePose(c, pos, rot);
        if (SamePose(pos, rot, p.position, p.rotation)) continue;
        p.position = pos;
        p.rotation = rot;
        p.object->setWorldTransform(Pose(pos, rot));
        w.world.updateSingleAabb(p.object.get());
    }
}

void PhysicsWorld::Step(float dt) {
    if (!impl_ || dt <= 0) return;
    Impl& w = *impl_;
    // Layer changes and matrix edits re-pair the objects concerned.
    for (auto& up : w.colliders) {
        ColliderProxy& p = *up;
        int layer = p.collider->gameObject()->layer();
        if (layer == p.layer && !w.refreshAllPairs) continue;
        p.layer = layer;
        w.RefreshPairs(p.object ? p.object.get() : (p.body ? p.body->body.get() : nullptr));
    }
    w.refreshAllPairs = false;
    SyncTransforms();
    for (auto& up : w.bodies) {
        BodyProxy& b = *up;
        if (b.movePending || b.rotatePending) {
            Vector3 pos = b.movePending ? b.movePosition : b.objectPosition;
            Quaternion rot = b.rotatePending ? b.moveRotation : b.objectRotation;
            btTransform pose = Pose(pos, rot) * btTransform(btQuaternion::getIdentity(), b.com);
            b.body->setWorldTransform(pose);
            if (!b.builtKinematic) b.body->setInterpolationWorldTransform(pose);
        }
        if (!b.builtKinematic) b.velocityBefore = b.body->getLinearVelocity();
    }
    w.world.stepSimulation(dt, 0, dt);
    for (auto& up : w.bodies) {
        BodyProxy& b = *up;
        if (b.builtKinematic) b.velocityBefore = b.body->getLinearVelocity();
        bool moved = b.movePending || b.rotatePending;
        b.movePending = b.rotatePending = false;
        if (!b.builtKinematic || moved) {
            w.WriteBack(b);
            w.world.updateSingleAabb(b.body.get());
        }
    }
    // Triggers riding on bodies follow their transforms.
    SyncTransforms();
    std::map<uint64_t, ContactRecord> now;
    w.GatherContacts(now);
    w.DeliverContacts(std::move(now));
}

}  // namespace engine
