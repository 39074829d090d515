// Transforms into the world, one fixed step, bodies' poses back out and the contact calls.
#include <unordered_set>

#include "engine/physics/world/PhysicsWorldImpl.h"

namespace engine {
namespace {

// A standalone collider's object follows its transform; a new scale builds its shape again.
void SyncCollider(PhysicsWorld::Impl& w, ColliderProxy& p) {
    if (p.stamp.Unchanged(p.transform)) return;
    p.stirred = true;
    p.stamp.Take(p.transform);
    if (p.transform->lossyScale() != p.scale) {
        w.Detach(p);
        w.Attach(p);
        return;
    }
    Vector3 pos;
    Quaternion rot;
    PhysicsWorld::Impl::ShapePose(p.collider, pos, rot);
    if (SamePose(pos, rot, p.position, p.rotation)) return;
    p.position = pos;
    p.rotation = rot;
    p.object->setWorldTransform(Pose(pos, rot));
    w.SetBox(p.object.get());
}

}  // namespace

bool PhysicsWorld::Impl::QuietUnchanged() const {
    // In order: a link is read only after the one below it kept its serial, so it is still the
    // parent there and alive.
    for (const QuietLink& l : quietLinks)
        if (l.transform->poseSerial() != l.serial) return false;
    return true;
}

void PhysicsWorld::Impl::GatherQuiet() {
    quietLinks.clear();
    restless.clear();
    std::unordered_set<const Transform*> listed;
    for (auto& up : colliders) {
        ColliderProxy& p = *up;
        if (!p.object) continue;
        bool quiet = !p.moving && !p.stirred && p.stamp.Same(p.transform);
        p.stirred = false;
        if (!quiet) {
            restless.push_back(&p);
            continue;
        }
        // Ancestors shared with a collider listed before are there already, with theirs.
        for (const Transform* t = p.transform; t && listed.insert(t).second; t = t->parent())
            quietLinks.push_back({t, t->poseSerial()});
    }
    quietKnown = true;
}

void PhysicsWorld::SyncTransforms(bool force) {
    if (!impl_) return;
    Impl& w = *impl_;
    unsigned long long version = Transform::poseVersion();
    if (!force && version == w.syncedVersion) return;
    w.syncedVersion = version;
    for (auto& up : w.bodies) {
        BodyProxy& b = *up;
        Transform* t = b.rb->transform();
        bool unchanged = b.stamp.Unchanged(t);
        for (ColliderProxy* c : b.children) unchanged = unchanged && c->stamp.Unchanged(c->transform);
        if (unchanged) continue;
        b.stamp.Take(t);
        for (ColliderProxy* c : b.children) c->stamp.Take(c->transform);
        Vector3 pos = t->position();
        Quaternion rot = t->rotation();
        // A scaled or re-posed child inside the body needs the compound rebuilt.
        bool rebuild = false;
        Quaternion inv = Quaternion::Inverse(rot);
        for (ColliderProxy* c : b.children) {
            Vector3 cp;
            Quaternion cr;
            Impl::ShapePose(c->collider, cp, cr);
            if (c->transform->lossyScale() != c->scale) {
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
            w.LeaveBody(b);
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
        w.SetBox(b.body.get());
    }
    // While no transform above a still collider changed, none of them needs looking at.
    if (w.quietKnown && w.QuietUnchanged()) {
        for (ColliderProxy* p : w.restless)
            if (p->object) SyncCollider(w, *p);
        return;
    }
    for (auto& up : w.colliders)
        if (up->object) SyncCollider(w, *up);
    w.GatherQuiet();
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
    if (!w.QueryTreesCurrent()) w.PlaceByLayers();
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
            w.SetBox(b.body.get());
        }
    }
    // Triggers riding on bodies follow their transforms.
    SyncTransforms();
    std::map<uint64_t, ContactRecord> now;
    w.GatherContacts(now);
    w.DeliverContacts(std::move(now));
}

}  // namespace engine
