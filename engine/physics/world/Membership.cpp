// Colliders and bodies joining and leaving the world, and the library shapes and bodies built for them.
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/WorldBounds.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/world/PhysicsWorldImpl.h"

namespace engine {
namespace {

bool SizeFits(float metres) {
    return std::abs(metres) <= WorldBounds::kMaxShapeSize;  // false for NaN
}

bool SizeFits(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return SizeFits(s.halfExtents.x) && SizeFits(s.halfExtents.y) && SizeFits(s.halfExtents.z);
        case ColliderShape::Kind::Sphere:
            return SizeFits(s.radius);
        case ColliderShape::Kind::Capsule:
            return SizeFits(s.radius) && SizeFits(s.height);
        case ColliderShape::Kind::Mesh: {
            // An empty mesh passes here; BuildShape warns about it and gives it an empty shape.
            if (!s.mesh || s.mesh->triangleCount() == 0) return true;
            if (!s.mesh->fits()) return false;
            const Bounds& b = s.mesh->bounds();
            // Measures reach from the mesh's own origin, not its size: bounds from 90 to 100 on an
            // axis scaled by 2 count as 200.
            for (int i = 0; i < 3; ++i)
                if (!SizeFits(std::max(std::abs(b.min()[i]), std::abs(b.max()[i])) * s.meshScale[i]))
                    return false;
            return true;
        }
    }
    return false;
}

}  // namespace

// Finds the nearest Rigidbody on the collider's object or above it that is in the world. One
// without a proxy is passed over and the climb goes on. A character controller belongs to no body.
Rigidbody* PhysicsWorld::Impl::FindBody(const Collider* c) {
    if (dynamic_cast<const CharacterController*>(c)) return nullptr;
    for (GameObject* go = c->gameObject(); go; go = go->ParentObject())
        if (auto* rb = go->GetComponent<Rigidbody>(); rb && rb->proxy_) return rb;
    return nullptr;
}

// The centre goes through the whole transform, so scale moves it, but the pose itself carries no
// scale: that belongs in the shape's size.
void PhysicsWorld::Impl::ShapePose(const Collider* c, Vector3& position, Quaternion& rotation) {
    Transform* t = c->transform();
    position = t->TransformPoint(c->center());
    rotation = t->rotation();
}

// Replaces the proxy's library shape and its volume. Nothing in the world may still use the old
// shape, which is why Detach comes before Attach. The old parts go in order of use: the shape
// refers to its base, the base to the array, and the array to the mesh's own data.
void PhysicsWorld::Impl::BuildShape(ColliderProxy& p) {
    p.shape.reset();
    p.meshBase.reset();
    p.meshArray.reset();
    p.mesh.reset();
    ColliderShape s = p.collider->Shape();
    p.scale = p.collider->transform()->lossyScale();
    // A size the library cannot take gets no shape of its own: the collider is left out at joining.
    p.shapeFits = SizeFits(s);
    if (!p.shapeFits) {
        p.shape = std::make_unique<btEmptyShape>();
        p.volume = 0;
        p.shape->setUserPointer(&p);
        return;
    }
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // A negative size counts as its magnitude, and a flat side is thickened to kMinExtent.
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
            // The height includes both caps, as in ControllerCapsule, so they come off here.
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
            // Keeps the mesh alive for as long as the shape, since the array below points into its
            // vertices and indices without copying them.
            p.mesh = s.mesh;
            const auto& verts = s.mesh->vertices();
            const auto& idx = s.mesh->indices();
            // Strides are one triangle of three ints and one whole Vector3. This relies on x, y
            // and z lying together at the start of Vector3 as the library's scalar type.
            p.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                s.mesh->triangleCount(), const_cast<int*>(idx.data()), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(verts.size()), const_cast<btScalar*>(&verts[0].x),
                static_cast<int>(sizeof(Vector3)));
            auto base = std::make_unique<btBvhTriangleMeshShape>(p.meshArray.get(), true);
            Vector3 sc = s.meshScale;
            // The scaled shape only points at its base, so meshBase has to own the base alongside
            // it. An unscaled mesh is used directly.
            if (sc == Vector3::one()) {
                p.shape = std::move(base);
            } else {
                p.shape = std::make_unique<btScaledBvhTriangleMeshShape>(base.get(), Bt(sc));
                p.meshBase = std::move(base);
            }
            // This is the volume of the bounding box, not of the mesh; it serves as a weight for
            // the centre of mass in BuildBody.
            Vector3 size = Vector3::Scale(s.mesh->bounds().size(), sc);
            p.volume = std::abs(size.x * size.y * size.z);
            break;
        }
    }
    p.shape->setUserPointer(&p);
}

// Puts a detached collider into the world in one of two ways: as a child of a body's compound, or
// with a library object of its own, which is kinematic if it follows a body or is a controller and
// static otherwise. Pass buildBody as false when attaching several to one body, and call BuildBody
// once afterwards.
void PhysicsWorld::Impl::Attach(ColliderProxy& p, bool buildBody) {
    quietKnown = false;
    Collider* c = p.collider;
    p.trigger = c->isTrigger() && !p.controller;
    p.layer = c->gameObject()->layer();
    p.body = nullptr;
    p.follows = nullptr;
    p.dynamic = false;
    p.moving = p.controller != nullptr;
    // Has to come before the choice below, which looks at the mesh and the shape, and before
    // BuildBody, which needs the shape and its volume.
    BuildShape(p);
    ShapePose(c, p.position, p.rotation);
    p.stamp.Take(c->transform());
    Rigidbody* rb = FindBody(c);
    bool meshShape = p.mesh != nullptr || dynamic_cast<btEmptyShape*>(p.shape.get()) != nullptr;
    // The library's triangle meshes cannot be part of a dynamic body, so a mesh there gets its own
    // object and follows the body instead. Empty shapes are handled the same way, and so are
    // triggers on any body.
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
    // A trigger still produces contact points but pushes nothing.
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // The library skips a pair when both objects are inactive, so a moving collider is kept awake
    // to meet resting ones, while static ones may sleep.
    if (p.moving) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        o->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        o->forceActivationState(ISLAND_SLEEPING);
    }
    o->setCollisionFlags(flags);
    JoinObject(p);
    ++treeChanges;
}

// Undoes Attach but keeps the proxy and its shape, so the collider can be attached again. With
// buildBody false the caller has to rebuild the body or be removing it.
void PhysicsWorld::Impl::Detach(ColliderProxy& p, bool buildBody) {
    quietKnown = false;
    if (p.body) {
        BodyProxy* b = p.body;
        // Must happen before the rebuild, which would otherwise put this collider into the new
        // compound.
        b->children.erase(std::remove(b->children.begin(), b->children.end(), &p), b->children.end());
        p.body = nullptr;
        if (buildBody) BuildBody(*b);
    }
    if (p.object) {
        LeaveObject(p);
        p.object.reset();
    }
    p.follows = nullptr;
    p.childIndex = -1;
}

// Replaces the library body with one made from the Rigidbody's current state and children. The old
// body leaves the world first, and its velocity is carried over if it was dynamic. Children are
// placed around their common centre of mass, because the library's body origin has to lie there.
void PhysicsWorld::Impl::BuildBody(BodyProxy& b) {
    Rigidbody* rb = b.rb;
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (b.body) {
        // A kinematic body's velocity is only what its moves were worth at the step; made dynamic
        // it starts at rest, as a dynamic body rebuilt keeps the pace it had.
        if (!b.builtKinematic) {
            linear = b.body->getLinearVelocity();
            angular = b.body->getAngularVelocity();
        }
        LeaveBody(b);
    }
    Transform* t = rb->transform();
    Vector3 op = t->position();
    Quaternion orot = t->rotation();
    // Used to bring each child from world space into the object's frame. Scale is left out, as the
    // shapes already contain it.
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
        // The tiny floor lets children without volume, such as empty shapes, still count, so the
        // total is not zero once there is a child.
        float w = std::max(c->volume, 1e-9f);
        com += local.back().getOrigin() * w;
        total += w;
    }
    // Volumes 1 at x = 0 and 3 at x = 4 put the centre at 12 / 4 = 3, and the children then sit at
    // -3 and 1. Without children the centre stays at the object's origin.
    if (total > 0) com /= total;
    b.com = com;
    for (size_t i = 0; i < b.children.size(); ++i) {
        btTransform ct = local[i];
        ct.setOrigin(ct.getOrigin() - com);
        compound->addChildShape(ct, b.children[i]->shape.get());
        // Has to match the child's place in the compound, since ColliderBounds looks its transform
        // up by this index.
        b.children[i]->childIndex = static_cast<int>(i);
        b.children[i]->dynamic = !rb->isKinematic();
    }
    bool kinematic = rb->isKinematic();
    // To the library, mass 0 means a body that forces do not move, so a dynamic one is kept above
    // it. RefreshBody works the value out in the same way to compare it with builtMass.
    float mass = kinematic ? 0.0f : std::max(rb->mass(), 0.0001f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        // An empty compound has no extent to derive inertia from, so a fixed share of the mass is
        // used: mass 2 gives 0.2 on each axis.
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
        // A single child defines the centre of mass itself, so its offset is close to zero and it
        // is mostly its rotation relative to the object that decides.
        const btTransform& only = compound->getChildTransform(0);
        if (only.getOrigin().length2() < 1e-12f &&
            only.getRotation().angleShortestPath(btQuaternion::getIdentity()) < 1e-5f)
            shape = b.children[0]->shape.get();
    }
    // Children far from the body's origin make a compound the library's trees cannot take.
    b.shapeFits = ShapeFits(*shape);
    // The compound's inertia is just that of its bounding box; a plain shape gives its own.
    if (!kinematic && shape != compound.get()) shape->calculateLocalInertia(mass, inertia);
    // There is no motion state: WriteBack reads the pose from the body instead.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = Pose(op, orot) * btTransform(btQuaternion::getIdentity(), com);
    info.m_friction = kFriction;
    info.m_restitution = 0;
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(&b);
    body->setUserIndex(kBodyObject);
    // The body never goes to sleep, so a force or velocity given later needs no wake-up.
    body->forceActivationState(DISABLE_DEACTIVATION);
    if (kinematic)
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.body = std::move(body);
    b.compound = std::move(compound);  // after the body took the new shape: the old one is no longer used
    b.builtKinematic = kinematic;
    b.builtMass = mass;
    b.builtMode = rb->collisionDetectionMode();
    // The pose the object and the library agree on; WriteBack writes only when the body has left
    // it.
    b.objectPosition = op;
    b.objectRotation = orot;
    b.stamp.Take(t);
    for (ColliderProxy* c : b.children) c->stamp.Take(c->collider->transform());
    // Comes before joining, because the library gives a dynamic body the world's gravity as it is
    // added unless the flag set here forbids it. It also needs the new body and compound to be in
    // place already.
    ApplyBodySettings(b);
    JoinBody(b);
    if (!rb->useGravity() || kinematic) b.body->setGravity(btVector3(0, 0, 0));
    if (!kinematic) {
        // The factor drops any axis that has been frozen since the old body was built.
        b.body->setLinearVelocity(linear * b.body->getLinearFactor());
        b.body->setAngularVelocity(angular * b.body->getAngularFactor());
    }
}

// Applies what can change on a live body without a rebuild; BuildBody and RefreshBody both end up
// here. Drag becomes a loss per second: a drag of 1 gives a damping of about 0.63, so some 37% of
// the speed is left after one second.
void PhysicsWorld::Impl::ApplyBodySettings(BodyProxy& b) {
    Rigidbody* rb = b.rb;
    btRigidBody* body = b.body.get();
    int c = rb->constraints();
    using namespace RigidbodyConstraints;
    body->setLinearFactor(btVector3((c & FreezePositionX) ? 0.f : 1.f, (c & FreezePositionY) ? 0.f : 1.f,
                                    (c & FreezePositionZ) ? 0.f : 1.f));
    body->setAngularFactor(btVector3((c & FreezeRotationX) ? 0.f : 1.f, (c & FreezeRotationY) ? 0.f : 1.f,
                                     (c & FreezeRotationZ) ? 0.f : 1.f));
    // The factors only act on later pushes, so motion already under way on a newly frozen axis is
    // cleared here.
    body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
    body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
    // Damping per second: the library scales velocity by (1 - d) each second.
    body->setDamping(1.0f - std::exp(-std::max(rb->drag(), 0.0f)),
                     1.0f - std::exp(-std::max(rb->angularDrag(), 0.0f)));
    int flags = body->getFlags();
    // The body keeps its own gravity vector besides the flag, so both are set in either case.
    if (rb->useGravity() && !rb->isKinematic()) {
        body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(world.getGravity());
    } else {
        body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    // Zero turns continuous detection off; it comes back on below only for a dynamic body with
    // children whose mode asks for it.
    body->setCcdMotionThreshold(0);
    body->setCcdSweptSphereRadius(0);
    if (rb->collisionDetectionMode() != CollisionDetectionMode::Discrete && !rb->isKinematic() &&
        !b.children.empty()) {
        btVector3 mn, mx;
        b.compound->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 half = (mx - mn) * 0.5f;
        // With a smallest half extent of 0.1, the sweep starts once a step moves the body more
        // than 0.05, using a sphere of radius 0.08 that fits inside it.
        float smallest = std::max(half[half.minAxis()], kMinExtent);
        body->setCcdMotionThreshold(smallest * 0.5f);
        body->setCcdSweptSphereRadius(smallest * 0.8f);
    }
}

// Gives the object a new broadphase entry, so its pairs are found and filtered afresh. An object
// outside the world has no entry and is left alone.
void PhysicsWorld::Impl::RefreshPairs(btCollisionObject* object) {
    if (object && object->getBroadphaseHandle()) world.refreshBroadphaseProxy(object);
}

// Copies the body's pose to its Transform, taking the centre of mass offset off as BodyPose does.
// A body that has not moved causes no write. Stamps are taken after the write, the children's too,
// since their Transforms moved along with it.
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

// A second call does nothing. The world's list owns the proxy, and the collider holds a plain
// pointer that stays good when the list grows, because each proxy is allocated on its own.
void PhysicsWorld::AddCollider(Collider* c) {
    if (c->proxy_) return;
    Impl& w = World();
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = c;
    proxy->transform = c->transform();
    proxy->controller = dynamic_cast<CharacterController*>(c);
    c->proxy_ = proxy.get();
    ColliderProxy* raw = proxy.get();
    w.colliders.push_back(std::move(proxy));
    w.Attach(*raw);
}

// Exits go out first, while the collider is still in the world and can be asked about by the code
// being called.
void PhysicsWorld::RemoveCollider(Collider* c) {
    if (!c->proxy_ || !impl_) return;
    Impl& w = *impl_;
    w.DeliverExitsFor(c);
    ColliderProxy* p = c->proxy_;
    if (!p) return;  // an exit call took it out already
    // The library object and the body's child list hold plain pointers to the proxy, so both must
    // let go before it is erased.
    w.Detach(*p);
    c->proxy_ = nullptr;
    w.colliders.erase(
        std::find_if(w.colliders.begin(), w.colliders.end(), [p](auto& u) { return u.get() == p; }));
}

// Takes the collider out and puts it back on the same proxy, picking up its new shape, layer,
// trigger state or body. A body it belongs to is rebuilt on the way out and again on the way in.
void PhysicsWorld::RefreshCollider(Collider* c) {
    if (!c->proxy_ || !impl_) return;
    impl_->Detach(*c->proxy_);
    impl_->Attach(*c->proxy_);
}

// A pair key packs two serials, one in each 32-bit half, so a match in either half drops the pair.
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
    // Set before the search below, because FindBody passes over a Rigidbody that has no proxy.
    rb->proxy_ = proxy.get();
    BodyProxy* b = proxy.get();
    w.bodies.push_back(std::move(proxy));
    // Colliders already in the world that now belong to this body move over.
    for (auto& p : w.colliders) {
        if (Impl::FindBody(p->collider) != rb) continue;
        // A body that held this collider before is rebuilt without it here; the new one is built
        // once, after the loop.
        w.Detach(*p);
        w.Attach(*p, false);
    }
    w.BuildBody(*b);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    if (!rb->proxy_ || !impl_) return;
    Impl& w = *impl_;
    BodyProxy* b = rb->proxy_;
    // The library body leaves the world before the loop below, where Attach frees the shapes its
    // compound points at.
    if (b->body) w.LeaveBody(*b);
    // Cleared before the colliders are attached again, so FindBody skips this body and settles on
    // one further up, or on none.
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

// Rebuilds only when the kinematic switch, the mass or the detection mode differs from what the
// body was built with. Anything else is applied to the live body.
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

// The box comes from the library's pose, so a Transform change not yet passed on does not show. A
// collider without a proxy gives a box of zero size at its object's position.
Bounds PhysicsWorld::ColliderBounds(const Collider* c) const {
    Bounds out(c->transform()->position(), Vector3::zero());
    const ColliderProxy* p = c->proxy_;
    if (!p) return out;
    btVector3 mn, mx;
    if (p->object) {
        p->shape->getAabb(p->object->getWorldTransform(), mn, mx);
    } else if (p->body && p->body->body) {
        // A child has no object of its own, so its world pose is the body's times its place in the
        // compound.
        btTransform t =
            p->body->body->getWorldTransform() * p->body->compound->getChildTransform(p->childIndex);
        p->shape->getAabb(t, mn, mx);
    } else {
        return out;
    }
    out.SetMinMax(Ours(mn), Ours(mx));
    return out;
}

// In the world the answer is the one Attach settled on, which may be null; otherwise the hierarchy
// is searched.
Rigidbody* PhysicsWorld::AttachedBody(const Collider* c) const {
    if (c->proxy_) {
        if (c->proxy_->body) return c->proxy_->body->rb;
        return c->proxy_->follows;
    }
    return Impl::FindBody(c);
}
}  // namespace engine
