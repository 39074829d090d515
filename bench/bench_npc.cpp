// Cost of the NPCs' own frame in a busy level: 40 guards set up from the enemy table stand in a
// ring facing the player, who hides in a pillar, so that every guard passes the height, angle and
// distance tests and casts its sight ray every frame (goals: the whole per-frame update of the 40
// in 0.3 ms or less, their sight checks in 0.2 ms or less).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchGame.h"
#include "engine/core/Engine.h"
#include "foundation/stores/GameDataMgr.h"
#include "npc/ai/AIController.h"

namespace {

constexpr int kNpcs = 40;

void Finish(benchmark::State& state, const std::vector<AIController*>& npcs) {
    state.counters["rays_blocked"] =
        cellblock_bench::SightsBlocked(npcs);  // every guard looked and met the pillar
    engine::Engine::Reset();
    GameDataMgr::ResetInstance();
}

void BM_Update40Npcs(benchmark::State& state) {
    std::vector<AIController*> npcs = cellblock_bench::RingOfGuards(kNpcs, 3);
    for (auto _ : state)
        for (AIController* npc : npcs) npc->Update();
    Finish(state, npcs);
}
BENCHMARK(BM_Update40Npcs)->Unit(benchmark::kMicrosecond);

void BM_Sight40Npcs(benchmark::State& state) {
    std::vector<AIController*> npcs = cellblock_bench::RingOfGuards(kNpcs, 3);
    for (auto _ : state)
        for (AIController* npc : npcs) npc->CheckSight();
    Finish(state, npcs);
}
BENCHMARK(BM_Sight40Npcs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
