// Cost of the NPCs' own frame in a busy level: 40 guards set up from the enemy table stand in a
// ring facing the player, who hides in a pillar, so that every guard passes the height, angle and
// distance tests and casts its sight ray every frame (goals: the whole per-frame update of the 40
// in 0.3 ms or less, their sight checks in 0.2 ms or less).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/BenchGame.h"
#include "characters/Character.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"

namespace {

constexpr int kNpcs = 40;

std::vector<AIController*> RingOfGuards() {
    cellblock_bench::FreshGame();
    GameMgr* level = cellblock_bench::RunningLevel();
    cellblock_bench::AddFloor(30);
    engine::GameObject* pillar = engine::GameObject::Create("Pillar");
    pillar->SetLayer(8);
    pillar->transform()->SetPosition({0, 1.5f, 0});
    pillar->AddComponent<engine::BoxCollider>()->SetSize({2, 3, 2});
    engine::GameObject* hero = engine::GameObject::Create("Player");
    hero->SetLayer(10);
    PlayerMgr* player = hero->AddComponent<PlayerMgr>();
    player->m_fFullHP = player->m_fHp = 100;
    const auto* row = GameDataMgr::GetInstance()->m_oEnemyDataTable->GetEnemyDataByID(101);
    std::vector<AIController*> npcs;
    for (int i = 0; i < kNpcs; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kNpcs;
        const engine::Vector3 at(4 * std::sin(a), 0, 4 * std::cos(a));
        AIController* npc = level->m_oNPCPool->Spawn(
            i % 2 ? EuCharacter::eu_police1 : EuCharacter::eu_prisoner2, "guard" + std::to_string(i));
        npc->transform()->SetPosition(at);
        npc->transform()->LookAt(engine::Vector3(0, 0, 0));
        Character post;
        post._Pos = at;
        post.m_reserveData = 1 + (i % 2);
        npc->CreateFSM(*row, post, static_cast<int>(EuCamp::eu_active_attack), false, false);
        npcs.push_back(npc);
    }
    engine::Engine::StepFrames(3, 1.0f / 60.0f);
    return npcs;
}

void Finish(benchmark::State& state, const std::vector<AIController*>& npcs) {
    int blocked = 0;
    for (AIController* npc : npcs) blocked += npc->IsSightBlocked() ? 1 : 0;
    state.counters["rays_blocked"] = blocked;  // every guard looked and met the pillar
    engine::Engine::Reset();
    GameDataMgr::ResetInstance();
}

void BM_Update40Npcs(benchmark::State& state) {
    std::vector<AIController*> npcs = RingOfGuards();
    for (auto _ : state)
        for (AIController* npc : npcs) npc->Update();
    Finish(state, npcs);
}
BENCHMARK(BM_Update40Npcs)->Unit(benchmark::kMicrosecond);

void BM_Sight40Npcs(benchmark::State& state) {
    std::vector<AIController*> npcs = RingOfGuards();
    for (auto _ : state)
        for (AIController* npc : npcs) npc->CheckSight();
    Finish(state, npcs);
}
BENCHMARK(BM_Sight40Npcs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
