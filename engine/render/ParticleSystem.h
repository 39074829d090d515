#pragma once
// A particle emitter: play, stop, pause, emission rate and bursts, duration and looping, and a
// headless simulation of its particles (positions, sizes, colours) for tests and the front end.
// Directions come from a fixed spread pattern, not the game's random source.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Particle {
    Vector3 position;    // world
    Vector3 velocity;    // metres per second, world
    float age = 0;       // seconds
    float lifetime = 1;  // seconds
    float size = 1;      // metres
    Color color;
};

class ParticleSystem : public Renderer {
  public:
    // Template fields.
    float duration = 5;       // seconds of one cycle of emission
    bool loop = true;         // emission starts again after each cycle
    bool playOnAwake = true;  // plays whenever enabled
    float startLifetime = 5;  // seconds a particle lives
    float startSpeed = 5;     // metres per second along the spread
    float startSize = 1;      // metres
    Color startColor = Color::white();
    float emissionRate = 10;  // particles per second while emitting
    bool emissionEnabled = true;
    int maxParticles = 1000;  // more are not emitted
    // No system keeps more live particles than this, whatever maxParticles says: each costs every frame.
    static constexpr int kMostParticles = 100000;
    float spreadAngle = 25;  // degrees of the cone around the object's forward axis

    // Starts (or resumes) emitting; with children, every particle system below plays too.
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // Emitting (not paused, not stopped, cycle not over).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Neither playing nor with particles left.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing or with particles left.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // One step of the simulation, game seconds; the module runs every system in the render phase.
    void Simulate(float deltaTime);
    static void SimulateAll(float deltaTime);
    static void ClearRegistry();

    // Around the live particles (world space); a point at the object without any.
    Bounds bounds() const override;
    Bounds localBounds() const override;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    template <typename Fn>
    void ForTree(bool withChildren, Fn fn);
    // How many more particles may live now.
    int Room() const;
    void Spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float emitDebt_ = 0;        // particles owed to the rate, fractional
    unsigned int spawned_ = 0;  // index into the spread pattern
};

}  // namespace engine
