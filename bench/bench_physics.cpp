// Costs of physics queries: ray casts and overlap spheres in a 500-collider scene (with our exact
// shape tests and with the library's), and a fixed step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/BenchRandom.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

using cellblock_bench::Lcg;
// Times ray casts, overlap spheres, casts after a move and a physics step in one seeded random
// scene. BuildScene resets the engine, places the colliders and runs one frame before a benchmark
// starts its clock. Raycasts and OverlapSpheres each serve a pair of benchmarks that differ only
// in the shape-test switch; both of a pair get the same scene and the same queries, so their times
// can be compared directly.
constexpr uint32_t kSeed = 12345;

// A 60 m x 60 m floor and 499 boxes, spheres and capsules on four layers.
void BuildScene(int dynamicBodies = 0) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::PhysicsModule::Install();
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    // A slab 1 m thick centred at -0.5 has its top at y = 0.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
    Lcg rng{kSeed};
    for (int i = 0; i < 499; ++i) {
        engine::GameObject* go = engine::GameObject::Create("C");
        // Layers run through 8 to 11 while the shapes repeat every three, so each shape occurs on
        // each layer: i = 6 is a box on layer 10, i = 9 a box on layer 9.
        go->SetLayer(8 + i % 4);
        go->transform()->SetPosition({rng.Next(-29, 29), rng.Next(0, 3), rng.Next(-29, 29)});
        go->transform()->SetRotation(engine::Quaternion::Euler(0, rng.Next(0, 360), 0));
        // Of the 499 shapes 167 are boxes, 166 spheres and 166 capsules. The kinds take different
        // numbers of draws, so changing one case shifts the values of all later shapes.
        switch (i % 3) {
            case 0:
                go->AddComponent<engine::BoxCollider>()->SetSize(
                    {rng.Next(0.3f, 3), rng.Next(0.5f, 3), rng.Next(0.3f, 3)});
                break;
            case 1:
                go->AddComponent<engine::SphereCollider>()->SetRadius(rng.Next(0.2f, 1));
                break;
            default:
                go->AddComponent<engine::CapsuleCollider>()->SetRadius(rng.Next(0.2f, 0.6f));
                break;
        }
        // Bodies go to the first shapes in order, so 100 of them means 34 boxes, 33 spheres and 33
        // capsules. With the default of 0 nothing gets one.
        if (i < dynamicBodies) go->AddComponent<engine::Rigidbody>();
    }
    engine::Engine::Step(1.0f / 60);
}

// The same queries with our exact box, sphere and capsule tests (the default) or the library's casts.
void Raycasts(benchmark::State& state, bool plainShapeTests) {
    BuildScene();
    engine::PhysicsWorld::Get().SetPlainShapeTests(plainShapeTests);
    Lcg rng{kSeed};
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < 1000; ++i) {
        // The angle covers a full turn, and x and z form a unit vector. The small y tilts the ray
        // by at most 0.2 m for each metre travelled across the floor.
        float a = rng.Next(0, 6.2831853f);
        rays.push_back({{rng.Next(-28, 28), rng.Next(0.2f, 2.5f), rng.Next(-28, 28)},
                        {std::cos(a), rng.Next(-0.2f, 0.2f), std::sin(a)}});
    }
    int hits = 0;
    engine::RaycastHit hit;
    for (auto _ : state) {
        for (auto& [o, d] : rays) hits += engine::Physics::Raycast(o, d, hit, 30, -525313);
    }
    benchmark::DoNotOptimize(hits);
    // An average over all iterations: 600 hits among the 1000 rays of each pass would give 0.6. A
    // change in this figure means that the rays meet different things, so times are no longer
    // comparable.
    state.counters["hit_share"] = static_cast<double>(hits) / (1000.0 * state.iterations());
    state.SetLabel(plainShapeTests ? "goal < 2 ms per 1000" : "the library's casts, for comparison");
    engine::Engine::Reset();
}
void BM_1000RaycastsUpTo30m(benchmark::State& state) {
    Raycasts(state, true);
}
BENCHMARK(BM_1000RaycastsUpTo30m)->Unit(benchmark::kMillisecond);
void BM_1000RaycastsUpTo30mLibraryCasts(benchmark::State& state) {
    Raycasts(state, false);
}
BENCHMARK(BM_1000RaycastsUpTo30mLibraryCasts)->Unit(benchmark::kMillisecond);

// A projectile's pattern: something moves, then a ray is cast, a hundred times a frame.
void BM_100MoveThenRaycast(benchmark::State& state) {
    BuildScene();
    // It gets no collider, so the rays cast from its own position cannot hit it; it is there only
    // to have its transform changed.
    engine::GameObject* bullet = engine::GameObject::Create("Bullet");
    engine::RaycastHit hit;
    float z = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            z += 0.01f;
            bullet->transform()->SetPosition({0, 1, z});
            benchmark::DoNotOptimize(engine::Physics::Raycast({0, 1, z}, {0, 0, 1}, hit, 2));
        }
    }
    state.SetLabel("transform changes force a world sync before each ray");
    engine::Engine::Reset();
}
BENCHMARK(BM_100MoveThenRaycast)->Unit(benchmark::kMicrosecond);

void OverlapSpheres(benchmark::State& state, bool plainShapeTests) {
    BuildScene();
    engine::PhysicsWorld::Get().SetPlainShapeTests(plainShapeTests);
    Lcg rng{kSeed};
    std::vector<Vector3> centres;
    // At height 1 a sphere of radius 2 reaches below the floor's top, so the floor itself is among
    // the colliders each query overlaps.
    for (int i = 0; i < 100; ++i) centres.push_back({rng.Next(-28, 28), 1, rng.Next(-28, 28)});
    size_t found = 0;
    for (auto _ : state) {
        for (auto& c : centres) found += engine::Physics::OverlapSphere(c, 2.0f).size();
    }
    // Makes the compiler treat the total as used, so that the queries feeding it are not dropped.
    benchmark::DoNotOptimize(found);
    state.counters["found_per_query"] = static_cast<double>(found) / (100.0 * state.iterations());
    state.SetLabel(plainShapeTests ? "goal < 0.3 ms per 100" : "the library's tests, for comparison");
    engine::Engine::Reset();
}
void BM_100OverlapSpheres(benchmark::State& state) {
    OverlapSpheres(state, true);
}
BENCHMARK(BM_100OverlapSpheres)->Unit(benchmark::kMicrosecond);
void BM_100OverlapSpheresLibraryTests(benchmark::State& state) {
    OverlapSpheres(state, false);
}
BENCHMARK(BM_100OverlapSpheresLibraryTests)->Unit(benchmark::kMicrosecond);

void BM_FixedStepWith100Bodies(benchmark::State& state) {
    BuildScene(100);
    // The bodies are not put back between iterations, so each step goes on from the state the last
    // one left.
    for (auto _ : state) engine::Engine::Step(0.02f);
    engine::Engine::Reset();
}
BENCHMARK(BM_FixedStepWith100Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
