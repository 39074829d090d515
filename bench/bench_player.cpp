// Cost of the player's own frame in a busy level: the shipped player squats under the stick among 40
// guards set up from the enemy table, one of them unalarmed with its back to him, so the movement
// motor moves the controller and the sneak check finds the nearest attackable guard, casts its rays
// and offers the kill every frame (goal: motor and sneak check together in 0.05 ms or less).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/BenchGame.h"
#include "characters/Character.h"
#include "characters/player/PlayerMgr.h"
#include "characters/player/ThirdPersonControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"

namespace {

constexpr int kNpcs = 40;

PlayerMgr* PlayerAmongGuards() {
    cellblock_bench::FreshGame();
    GameMgr* level = cellblock_bench::RunningLevel();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 12, -14});
    cam->transform()->LookAt({0, 0, 0});
    cam->AddComponent<engine::Camera>();
    cellblock_bench::AddFloor(60);
    engine::GameObject* hero = engine::Instantiate("Model/Player");
    hero->transform()->SetPosition({0, 0.05f, -2});
    PlayerMgr* player = hero->GetComponent<PlayerMgr>();
    const auto* row = GameDataMgr::GetInstance()->m_oEnemyDataTable->GetEnemyDataByID(101);
    for (int i = 0; i < kNpcs; ++i) {
        // The first stands just ahead of the player looking away; the rest in rings further out.
        const float a = 6.2831853f * static_cast<float>(i) / kNpcs;
        const float r = i == 0 ? 0 : 5.0f + static_cast<float>(i % 3) * 3;
        const engine::Vector3 at(r * std::sin(a), 0, r * std::cos(a));
        AIController* npc = level->m_oNPCPool->Spawn(
            i % 2 ? EuCharacter::eu_police1 : EuCharacter::eu_prisoner2, "guard" + std::to_string(i));
        npc->transform()->SetPosition(at);
        npc->transform()->SetEulerAngles({0, 0, 0});
        Character post;
        post._Pos = at;
        post.m_reserveData = 1;
        npc->CreateFSM(*row, post, static_cast<int>(EuCamp::eu_no_active_attack), false, false);
    }
    engine::Engine::StepFrames(3, 1.0f / 60.0f);
    player->ChangeMoveType();
    engine::Engine::StepFrames(3, 1.0f / 60.0f);
    return player;
}

void BM_PlayerFrameAmong40Npcs(benchmark::State& state) {
    PlayerMgr* player = PlayerAmongGuards();
    ThirdPersonControl* motor = player->GetComponent<ThirdPersonControl>();
    float lean = 0.3f;
    for (auto _ : state) {
        // Side to side, so the player stays behind the guard however long the run.
        lean = -lean;
        player->BeginMove({lean, 0});
        motor->Update();
        motor->LateUpdate();
        player->Update();
    }
    state.counters["sneak_offered"] = player->IsSneakOffered() ? 1 : 0;
    engine::Engine::Reset();
    GameDataMgr::ResetInstance();
}
BENCHMARK(BM_PlayerFrameAmong40Npcs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
