/*
 * Simulates particles on the CPU in world space. Awake puts each system in a shared list, and
 * SimulateAll walks that list and steps the systems whose objects are active. A step ages and
 * moves the particles, removes the expired ones, then emits new ones while the system plays. Rate
 * emission and Emit both end in Spawn, and both ask Room first because Spawn itself checks no
 * limit.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/LiveList.h"

namespace engine {
namespace {

LiveList<ParticleSystem>& Systems() {
    static LiveList<ParticleSystem> list;
    return list;
}

}  // namespace

// Runs fn on this system alone, or on the systems GetComponentsInChildren finds from this object.
template <typename Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(p);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* p) {
        // Only a stopped system starts over. Play on a paused one just resumes it, with its time
        // and the owed fraction of a particle kept.
        if (!p->playing_) {
            p->time_ = 0;
            p->emitDebt_ = 0;
        }
        p->playing_ = true;
        p->paused_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem* p) {
        p->playing_ = false;
        p->paused_ = false;
        p->time_ = 0;
        if (clear) p->particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* p) { p->paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* p) { p->particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Taken once before the loop: each Spawn lowers Room, so asking again inside would stop the
    // loop too early. A negative count spawns nothing.
    const int room = Room();
    for (int i = 0; i < std::min(count, room); ++i) Spawn();
}

int ParticleSystem::Room() const {
    const int most = std::min(maxParticles, kMostParticles);
    return std::max(0, most - static_cast<int>(particles_.size()));
}

void ParticleSystem::Spawn() {
    // A sunflower pattern over the cone's disc: even coverage, the same every run.
    const unsigned int n = spawned_++;
    const float phi = static_cast<float>(n) * 2.39996323f;
    // The square root keeps the density even: a fraction of 0.25 lands at half the radius, whose
    // disc holds a quarter of the area. The angle stops at 89 degrees because the tangent grows
    // without bound towards 90.
    const float radius = std::sqrt(std::fmod(static_cast<float>(n) * 0.618034f, 1.0f)) *
                         std::tan(Mathf::Clamp(spreadAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
    Transform* t = transform();
    Vector3 dir =
        (t->forward() + (t->right() * std::cos(phi) + t->up() * std::sin(phi)) * radius).normalized();
    Particle p;
    p.position = t->position();
    p.velocity = dir * startSpeed;
    // A lifetime of zero or less becomes 0, and the next Simulate that is not paused removes the
    // particle.
    p.lifetime = startLifetime > 0 ? startLifetime : 0;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (paused_) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Stopping ends emission only; particles already out go on moving until they expire.
    if (!playing_) return;
    float left = dt;
    while (left > 0 && playing_) {
        // Cuts the step at the end of the cycle. With duration 2, time 1.8 and a step of 0.5, the
        // first pass covers 0.2; a looping system then restarts at 0 and covers the other 0.3.
        float until = duration > 0 ? std::min(left, duration - time_) : left;
        if (until < 0) until = 0;
        if (emissionEnabled) {
            // What the rate owes beyond the room left is dropped, as a full system drops it: the
            // cost stays that of the particles kept however large the rate.
            emitDebt_ += emissionRate * until;
            // The fraction carries over: a rate of 10 over 0.25 owes 2.5, so 2 are spawned and 0.5
            // waits for the next step.
            if (emitDebt_ >= 1) {
                const float owed = std::floor(emitDebt_);
                emitDebt_ -= owed;
                const int room = Room();
                // Compared as floats first, so an owed number too large for an int is never
                // converted.
                const int count = owed < static_cast<float>(room) ? static_cast<int>(owed) : room;
                for (int i = 0; i < count; ++i) Spawn();
            }
        }
        time_ += until;
        left -= until;
        if (duration > 0 && time_ >= duration) {
            if (loop) {
                time_ = 0;
            } else {
                playing_ = false;
                time_ = duration;
            }
        }
        // Without a duration there is no cycle to split, and the single pass has used the whole
        // step.
        if (duration <= 0) break;
    }
}

void ParticleSystem::SimulateAll(float deltaTime) {
    Systems().Walk([deltaTime](ParticleSystem* p) {
        if (p->gameObject()->activeInHierarchy()) p->Simulate(deltaTime);
    });
}

void ParticleSystem::ClearRegistry() {
    Systems().Clear();
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Bounds(transform()->position(), Vector3::zero());
    Vector3 lo = particles_[0].position, hi = lo;
    float size = 0;
    for (auto& p : particles_) {
        lo = Vector3::Min(lo, p.position);
        hi = Vector3::Max(hi, p.position);
        size = std::max(size, p.size);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    // Positions alone leave out the particles' extent, so the box grows by the largest size found.
    b.Expand(size);
    return b;
}

Bounds ParticleSystem::localBounds() const {
    return Bounds();
}

void ParticleSystem::Awake() {
    Renderer::Awake();
    Systems().Add(this);
}

void ParticleSystem::OnEnable() {
    // If the system was still playing when it was disabled, this carries on from its old time
    // instead of starting over, and it also lifts a pause.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDestroy() {
    Systems().Remove(this);
    Renderer::OnDestroy();
}

}  // namespace engine
