// Costs of navigation: building the mesh of a 60 m x 60 m scene, a crowd update, path queries.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/BenchRandom.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavModule.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"

namespace {

using engine::Vector3;

using cellblock_bench::Lcg;
// Times mesh building, crowd updates and path queries over one seeded random scene. BuildScene
// resets the engine, installs the physics and navigation modules and places the boxes; the crowd
// and path benchmarks then build the mesh before MeshPoints can sample it. This seed starts both
// the scene's generator and the separate one that draws points, so a run repeats the same layout
// and the same requests.
constexpr uint32_t kSeed = 777;

// A 60 m x 60 m floor with 200 boxes of 0.5 to 3 m standing on it.
void BuildScene() {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::PhysicsModule::Install();
    engine::NavModule::Install();
    auto box = [](const Vector3& at, const Vector3& size) {
        engine::GameObject* go = engine::GameObject::Create("B");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    };
    // The slab is 1 m thick and centred at -0.5, which puts its top at y = 0. The boxes below are
    // raised by half their height to stand on it: one 2 m high is centred at y = 1.
    box({0, -0.5f, 0}, {60, 1, 60});
    Lcg rng{kSeed};
    for (int i = 0; i < 200; ++i) {
        // Braced lists are evaluated left to right, so the draws come in a fixed order. Plain
        // function arguments have no such order, and the scene could then differ between
        // compilers.
        Vector3 size{rng.Next(0.5f, 3), rng.Next(0.5f, 2.5f), rng.Next(0.5f, 3)};
        engine::GameObject* go = box({rng.Next(-28, 28), size.y * 0.5f, rng.Next(-28, 28)}, size);
        go->transform()->SetRotation(engine::Quaternion::Euler(0, rng.Next(0, 90), 0));
    }
}

// Points on the mesh, spread over the scene.
std::vector<Vector3> MeshPoints(int n, Lcg& rng) {
    std::vector<Vector3> out;
    engine::NavMeshHit hit;
    // Draws that find no mesh within 1 m are thrown away and repeated, so the result has exactly n
    // points. The loop ends only if there is a mesh to find, so Build must come first.
    while (static_cast<int>(out.size()) < n)
        if (engine::NavMesh::SamplePosition({rng.Next(-28, 28), 0, rng.Next(-28, 28)}, hit, 1))
            out.push_back(hit.position);
    return out;
}

void BM_BuildMesh60mWith200Boxes(benchmark::State& state) {
    BuildScene();
    int polys = 0;
    for (auto _ : state) {
        engine::NavMesh::Build();
        polys = engine::NavMesh::polygonCount();
    }
    state.counters["polygons"] = polys;
    state.SetLabel("goal < 300 ms");
    engine::Engine::Reset();
}
// The count is fixed at five builds instead of being left to the library's choice by running time.
BENCHMARK(BM_BuildMesh60mWith200Boxes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CrowdUpdate64Agents(benchmark::State& state) {
    BuildScene();
    engine::NavMesh::Build();
    Lcg rng{kSeed};
    std::vector<Vector3> starts = MeshPoints(64, rng);
    std::vector<engine::NavMeshAgent*> agents;
    for (const Vector3& p : starts) {
        engine::GameObject* go = engine::GameObject::Create("Agent");
        go->transform()->SetPosition(p);
        agents.push_back(go->AddComponent<engine::NavMeshAgent>());
    }
    engine::NavSystem::Get().Update(1.0f / 60);
    int frame = 0;
    for (auto _ : state) {
        // New goals come at frames 0, 240, 480 and so on, every 4 simulated seconds, which keeps
        // the agents walking. Picking and setting them happens with the clock stopped.
        if (frame++ % 240 == 0) {
            state.PauseTiming();
            std::vector<Vector3> goals = MeshPoints(64, rng);
            for (size_t i = 0; i < agents.size(); ++i) agents[i]->SetDestination(goals[i]);
            state.ResumeTiming();
        }
        engine::NavSystem::Get().Update(1.0f / 60);
    }
    state.SetLabel("goal < 0.5 ms");
    engine::Engine::Reset();
}
BENCHMARK(BM_CrowdUpdate64Agents)->Unit(benchmark::kMicrosecond);

// Ends anywhere in the scene (state.range(0) == 0), or at most that many metres apart (a chase).
void BM_1000PathQueries(benchmark::State& state) {
    BuildScene();
    engine::NavMesh::Build();
    Lcg rng{kSeed};
    std::vector<Vector3> a = MeshPoints(1000, rng), b = MeshPoints(1000, rng);
    float within = static_cast<float>(state.range(0));
    // With an argument of 0 the condition fails at once and b keeps its independent points; with
    // 15 each one is replaced by a point near its start.
    for (int i = 0; within > 0 && i < 1000; ++i) {
        engine::NavMeshHit hit;
        do {
            Vector3 p = a[i] + Vector3{rng.Next(-within, within), 0, rng.Next(-within, within)};
            // Offsets are drawn in a square and cut to a circle: with 15, (9, 12) is 15 m away and
            // passes, while (12, 12) is about 17 m away and is drawn again. Because the sampling
            // comes last in the condition, hit holds a found point when the loop breaks.
            if (Vector3::Distance(p, a[i]) <= within && engine::NavMesh::SamplePosition(p, hit, 1)) break;
        } while (true);
        b[i] = hit.position;
    }
    engine::NavMeshPath path;
    size_t corners = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            engine::NavMesh::CalculatePath(a[i], b[i], path);
            corners += path.corners.size();
        }
    }
    state.counters["corners_per_path"] = static_cast<double>(corners) / (1000.0 * state.iterations());
    state.SetLabel("goal < 10 ms per 1000");
    engine::Engine::Reset();
}
BENCHMARK(BM_1000PathQueries)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(15);

}  // namespace

BENCHMARK_MAIN();
