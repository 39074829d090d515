// Contact and trigger calls: the step's touching pairs against the last step's.
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/world/CallTargets.h"
#include "engine/physics/world/PhysicsWorldImpl.h"

namespace engine {

// A body's child, or a collider that follows a body, uses the velocityBefore kept on the body
// rather than its live velocity, which the solver may have changed already. A collider with no
// body and no controller counts as still.
Vector3 PhysicsWorld::Impl::VelocityOf(const ColliderProxy* p) const {
    if (p->body) return Ours(p->body->velocityBefore);
    if (p->follows && p->follows->proxy_) return Ours(p->follows->proxy_->velocityBefore);
    if (p->controller) return p->controller->velocity();
    return Vector3::zero();
}

// Turns the library's manifolds, which are per pair of library objects, into records per pair of
// colliders. Points with the same key are gathered into one record, whichever manifold they came
// from.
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
            // A positive distance is a gap and a negative one an overlap; the library also keeps
            // points whose surfaces have not met yet.
            if (pt.getDistance() > kContactDistance) continue;
            // One library body can hold several colliders, so the pair is looked up for each point
            // and not once per manifold.
            ColliderProxy* c0 = Resolve(o0, pt.m_index0);
            ColliderProxy* c1 = Resolve(o1, pt.m_index1);
            if (!c0 || !c1 || !PairAllowed(c0, c1)) continue;
            if ((c0->trigger || c1->trigger) && pt.getDistance() > kTriggerDistance) continue;
            uint64_t key = PairKey(c0->collider->serial(), c1->collider->serial());
            auto [it, fresh] = now.try_emplace(key);
            ContactRecord& rec = it->second;
            // Side A is the collider with the lower serial, whatever order the library has the two
            // in. With serial 7 as body 0 and serial 3 as body 1, collider 3 becomes A and the
            // normal below is turned round.
            bool zeroIsA = c0->collider->serial() < c1->collider->serial();
            const ColliderProxy* pa = zeroIsA ? c0 : c1;
            const ColliderProxy* pb = zeroIsA ? c1 : c0;
            // The sides, trigger state and velocities come from the first accepted point; later
            // ones only add to the list of points.
            if (fresh) {
                rec.a = Handle<Collider>(pa->collider);
                rec.b = Handle<Collider>(pb->collider);
                rec.trigger = pa->trigger || pb->trigger;
                rec.velocityA = VelocityOf(pa);
                rec.velocityB = VelocityOf(pb);
            }
            // The library's normal points from body 1 to body 0.
            Vector3 normal = Ours(pt.m_normalWorldOnB);
            // Stored normals run from B to A, which MakeCollision relies on when it flips them.
            if (!zeroIsA) normal = -normal;
            Vector3 point = Ours((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            rec.points.push_back({point, normal, pt.getDistance(), pa->collider, pb->collider});
        }
    }
}

namespace {

enum EventKind { kEnter = 0, kStay = 1, kExit = 2 };

// Live components of the collider's object, then of its body's object when that is another one.
void Targets(Collider* c, CallTargets& out) {
    out.Add(c->gameObject());
    if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
        out.Add(rb->gameObject());
}

// Builds what one side is told. Points are stored from A's view, so B's view negates each normal
// and swaps the two colliders; either way the normal points from the other collider towards the
// receiver. Relative velocity is the other's minus the receiver's: 2 against -1 along X gives -3.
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

// Tells A's side first, then B's. A call can run code that destroys or disables things, so each
// component is checked again just before its turn, and B's side is skipped if either collider went
// away while A was being told.
void PhysicsWorld::Impl::Dispatch(const ContactRecord& rec, int kind) {
    Collider* a = rec.a.Get();
    Collider* b = rec.b.Get();
    if (!a || !b) return;
    auto send = [&](Collider* self, Collider* other, bool flip) {
        CallTargets targets;
        Targets(self, targets);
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

// Compares the new pairs with the stored ones and queues an event for each before calling
// anything. The queue holds copies because a call may remove a collider, which erases entries from
// the stored map through DeliverExitsFor. Exits go out ahead of enters and stays.
void PhysicsWorld::Impl::DeliverContacts(std::map<uint64_t, ContactRecord>&& now) {
    struct Event {
        uint64_t key;
        int kind;
        ContactRecord record;
    };
    std::vector<Event> events;
    // Only a pair whose Enter was sent is owed an Exit.
    for (auto& [key, rec] : contacts)
        if (!now.count(key) && rec.entered) events.push_back({key, kExit, rec});
    for (auto& [key, rec] : now) {
        auto old = contacts.find(key);
        // A pair stored last time whose Enter was held back is tried as an Enter again, not as a
        // Stay.
        bool stay = old != contacts.end() && old->second.entered;
        if (stay) rec.entered = true;
        events.push_back({key, stay ? kStay : kEnter, rec});
    }
    // The new map must be in place before the first call, so that a removal during a call works on
    // the current pairs.
    contacts = std::move(now);
    for (Event& e : events) {
        if (e.kind != kExit) {
            // Something earlier in this round may have taken a side out of the world.
            auto it = contacts.find(e.key);
            if (it == contacts.end()) continue;
            Collider* a = e.record.a.Get();
            Collider* b = e.record.b.Get();
            if (!a || !b || !a->inWorld() || !b->inWorld()) continue;
            // Set before the call, so that a collider removed inside its own Enter still gets the
            // Exit.
            it->second.entered = true;
        }
        Dispatch(e.record, e.kind);
    }
}

// Ends each stored pair that involves this collider. The records are taken out of the map before
// any call, so a nested removal cannot find the same pair and send its Exit twice.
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
}  // namespace engine
