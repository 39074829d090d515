#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/world/CallTargets.h"

namespace engine {
namespace {

struct MoveRun {
    PhysicsWorld& world;
    const CharacterController* cc;
    float skin;
    float cosSlope;
    float stepOffset;
    float bottom;  // lowest point of the capsule where the move started, world y
    bool wasGrounded;
    int flags = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits;
};

// Sweeps `delta` from `pos` and stops with `skin` left along the surface normal; surfaces about a
// skin beyond the end count as touched. A zero delta along `dir` only probes. True when touched.
bool Pass(MoveRun& run, Vector3& pos, const Vector3& dir, float length, PhysicsWorld::SweepHit& hit,
          bool report) {
    // The probe reaches a little past the skin so a surface kept at the skin distance stays touched.
    float probe = run.skin * 1.25f + 0.001f;
    if (!run.world.SweepController(run.cc, pos, dir * (length + probe), hit)) {
        pos += dir * length;
        return false;
    }
    // Slanted hits back off further, so the gap is kept along the normal.
    float facing = std::max(-Vector3::Dot(dir, hit.normal), 0.05f);
    float travel = std::clamp(hit.distance - run.skin / facing, 0.0f, length);
    pos += dir * travel;
    if (report) {
        ControllerColliderHit h;
        h.collider = hit.collider;
        h.point = hit.point;
        h.normal = hit.normal;
        h.moveDirection = dir;
        h.moveLength = travel;
        run.hits.push_back(h);
    }
    return true;
}

bool Pass(MoveRun& run, Vector3& pos, const Vector3& delta, PhysicsWorld::SweepHit& hit, bool report) {
    float length = delta.magnitude();
    if (length < 1e-6f) return false;
    return Pass(run, pos, delta / length, length, hit, report);
}

// One attempt of a move: up (step and upward motion), sideways with sliding, then down with
// sliding off steep ground. `steepLanding` tells that the step put the capsule onto a surface too
// steep to stand on.
Vector3 Run(MoveRun& run, Vector3 pos, const Vector3& motion, float stepUp, bool& steepLanding) {
    const Vector3 start = pos;
    float up = std::max(motion.y, 0.0f);
    float down = std::max(-motion.y, 0.0f);
    PhysicsWorld::SweepHit hit;

    float raised = 0;
    if (stepUp + up > 0) {
        float before = pos.y;
        bool touched = Pass(run, pos, {0, stepUp + up, 0}, hit, up > 0);
        raised = pos.y - before;
        if (touched && up > 0 && hit.normal.y < -1e-3f) run.flags |= CollisionFlags::Above;
    }
    float stepRaise = std::min(raised, stepUp);

    Vector3 remaining{motion.x, 0, motion.z};
    Vector3 wanted = remaining.normalized();
    for (int i = 0; i < 4 && remaining.sqrMagnitude() > 1e-12f; ++i) {
        Vector3 before = pos;
        if (!Pass(run, pos, remaining, hit, true)) break;
        Vector3 n = hit.normal;
        // Walkable: gentle enough, and no higher above the feet than a step.
        bool walkable = n.y >= run.cosSlope && hit.point.y - run.bottom <= run.stepOffset + 1e-3f;
        if (!walkable) {
            // A wall (or a ceiling edge): slide along its horizontal part only.
            run.flags |= n.y < -0.5f ? CollisionFlags::Above : CollisionFlags::Sides;
            Vector3 flat{n.x, 0, n.z};
            if (flat.sqrMagnitude() > 1e-8f) n = flat.normalized();
        }
        remaining -= pos - before;
        remaining -= n * Vector3::Dot(remaining, n);
        if (Vector3::Dot(remaining, wanted) <= 1e-6f) break;
    }

    float drop = stepRaise + down;
    if (drop > 0 || run.wasGrounded) {
        // Without a drop this only probes for the ground under a grounded controller.
        Vector3 remainingDown{0, -drop, 0};
        float support = -1;
        for (int i = 0; i < 3; ++i) {
            Vector3 before = pos;
            float length = remainingDown.magnitude();
            Vector3 dir = length > 1e-6f ? remainingDown / length : Vector3::down();
            if (!Pass(run, pos, dir, length > 1e-6f ? length : 0.0f, hit, true)) break;
            if (hit.normal.y > 1e-3f) {
                run.flags |= CollisionFlags::Below;
                support = hit.normal.y;
            }
            if (hit.normal.y >= run.cosSlope || length <= 1e-6f) break;
            // Steep ground or an edge beside the capsule: slide off it and keep going down.
            remainingDown -= pos - before;
            remainingDown -= hit.normal * Vector3::Dot(remainingDown, hit.normal);
            if (remainingDown.y > -1e-5f) break;
        }
        if (stepRaise > 0 && support >= 0 && support < run.cosSlope && pos.y > start.y + 1e-3f)
            steepLanding = true;
    }
    return pos;
}

}  // namespace

void CharacterController::SetHeight(float height) {
    height = std::abs(height);
    if (height == height_) return;
    height_ = height;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius = std::max(std::abs(radius), 0.001f);
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
    slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f);
}
void CharacterController::SetStepOffset(float metres) {
    stepOffset_ = std::max(metres, 0.0f);
}
void CharacterController::SetSkinWidth(float metres) {
    skinWidth_ = std::max(metres, 0.0001f);
}

ColliderShape CharacterController::Shape() const {
    Vector3 scale = transform()->lossyScale();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.axis = 1;
    s.radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.z));
    s.height = std::max(height_ * std::abs(scale.y), 2 * s.radius);
    return s;
}

int CharacterController::Move(const Vector3& motion) {
    if (!inWorld()) {
        Log::Warning("CharacterController.Move called on a controller that is not active: " +
                     gameObject()->name());
        return CollisionFlags::None;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncTransforms();
    Transform* t = transform();
    Vector3 start = t->TransformPoint(center());
    Vector3 offset = start - t->position();
    float dt = Time::deltaTime();
    if (motion.magnitude() < minMoveDistance_) {
        collisionFlags_ = CollisionFlags::None;
        velocity_ = Vector3::zero();
        return collisionFlags_;
    }

    float halfHeight = Shape().height * 0.5f;
    MoveRun run{world,
                this,
                skinWidth_,
                std::cos(slopeLimit_ * Mathf::Deg2Rad),
                stepOffset_,
                start.y - halfHeight,
                isGrounded(),
                CollisionFlags::None,
                {}};
    bool horizontal = motion.x * motion.x + motion.z * motion.z > 1e-12f;
    float stepUp = (isGrounded() && horizontal) ? stepOffset_ : 0.0f;
    bool steep = false;
    Vector3 end = Run(run, start, motion, stepUp, steep);
    if (steep) {
        // The step would climb a slope that is too steep: move again without it.
        run.flags = CollisionFlags::None;
        run.hits.clear();
        steep = false;
        end = Run(run, start, motion, 0.0f, steep);
    }
    // Something moved into the capsule, or a surface came within the skin beside a sweep: push
    // the capsule back out to the skin.
    for (int i = 0; i < 3; ++i) {
        Vector3 push;
        if (!world.ControllerPenetration(this, end, skinWidth_, push)) break;
        end += push;
        if (push.y > 0 && push.y > 0.5f * push.magnitude()) run.flags |= CollisionFlags::Below;
    }

    t->SetPosition(end - offset);
    world.PlaceController(this, end);
    collisionFlags_ = run.flags;
    velocity_ = dt > 0 ? (end - start) / dt : Vector3::zero();

    // Touch reports go to this object's live components, after the move.
    Handle<CharacterController> self(this);
    for (ControllerColliderHit& h : run.hits) {
        if (!self) return collisionFlags_;
        Handle<Collider> other(h.collider);
        if (!other) continue;
        h.controller = this;
        h.gameObject = h.collider->gameObject();
        h.transform = h.collider->transform();
        h.rigidbody = h.collider->attachedRigidbody();
        h.layer = h.gameObject->layer();
        CallTargets targets;
        targets.Add(gameObject());
        for (auto& target : targets)
            if (Component* c = target.Get(); c && c->isActiveAndEnabled() && other)
                c->OnControllerColliderHit(h);
    }
    return collisionFlags_;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::deltaTime();
    float g = Physics::gravity().y;
    // Grounded: one step of gravity keeps the ground touched; airborne: it accumulates.
    fallSpeed_ = isGrounded() ? g * dt : fallSpeed_ + g * dt;
    Move({speed.x * dt, fallSpeed_ * dt, speed.z * dt});
    return isGrounded();
}

}  // namespace engine
