// Costs of the core frame loop: per-frame calls, template copies, timed calls and routines.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace {

// Spin is the load that three benchmarks of engine frames and template copies share: a small
// Update for plain frames, an empty method for timed calls and an endless routine. Each benchmark
// starts from Fresh, builds what it needs outside the timed loop, then times only Step or the
// copy-and-destroy pair, and resets the engine at the end.
class Spin : public engine::Component {
  public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
    void Nop() {}
    engine::Routine Loop() {
        while (true) co_await engine::WaitForSeconds(0.5f);
    }
};

void Fresh() {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    // The template's JSON and InvokeRepeating refer to the class and its method by name, so those
    // strings must match the ones registered here.
    engine::TypeBuilder<Spin>("Spin").Method("Nop", &Spin::Nop);
}

void BM_FrameWith10000Objects(benchmark::State& state) {
    Fresh();
    for (int i = 0; i < 10000; ++i) engine::GameObject::Create("o")->AddComponent<Spin>();
    engine::Engine::Step(1.0f / 60);
    for (auto _ : state) engine::Engine::Step(1.0f / 60);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWith10000Objects)->Unit(benchmark::kMicrosecond);

// One root, 7 branches and 7 x 6 = 42 leaves make the 50 objects; only the leaves carry a Spin.
std::shared_ptr<engine::Prefab> FiftyObjectTemplate() {
    nlohmann::json root = {{"name", "Big"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < 7; ++i) {
        nlohmann::json branch = {{"name", "B" + std::to_string(i)}, {"children", nlohmann::json::array()}};
        for (int j = 0; j < 6; ++j)
            branch["children"].push_back({{"name", "L" + std::to_string(j)},
                                          {"transform", {{"position", {j, i, 0}}}},
                                          {"components", {{{"type", "Spin"}}}}});
        root["children"].push_back(branch);
    }
    return std::make_shared<engine::Prefab>("bench/Big", std::make_shared<const nlohmann::json>(root));
}

void BM_InstantiateAndDestroy50ObjectTemplate(benchmark::State& state) {
    Fresh();
    auto prefab = FiftyObjectTemplate();
    for (auto _ : state) {
        engine::GameObject* go = engine::Instantiate(*prefab);
        // No Step runs in this loop, so the copy goes at once instead of piling up over the
        // iterations.
        engine::World::Get().DestroyImmediate(go);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_InstantiateAndDestroy50ObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_Frame1000TimedCallsAnd1000Routines(benchmark::State& state) {
    Fresh();
    for (int i = 0; i < 1000; ++i) {
        auto* s = engine::GameObject::Create("t")->AddComponent<Spin>();
        // First calls are spread from 0 to 0.999 s, so they do not all fall due in one frame.
        s->InvokeRepeating("Nop", 0.001f * i, 0.25f);
        s->StartCoroutine(s->Loop());
    }
    for (auto _ : state) engine::Engine::Step(1.0f / 60);
    engine::Engine::Reset();
}
BENCHMARK(BM_Frame1000TimedCallsAnd1000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
