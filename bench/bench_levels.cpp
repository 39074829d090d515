// Cost of a level: the busiest survival frame (every group of the drawn scene awake and after the
// player, four reinforcement police, a fire burning and 20 bullets in flight; goal: 1 ms a simulated
// frame or less) and a level scene's load with its navigation mesh (goal: 0.5 s or less).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "characters/player/PlayerMgr.h"
#include "characters/projectiles/FireParticalSystemController.h"
#include "characters/projectiles/SimpleBullet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/flow/SceneInfo.h"
#include "foundation/pools/Spawner.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/SurviveModeLevel.h"
#include "npc/ai/AIController.h"

namespace {

// Times a crowded survival frame and the load of a level scene, both on survival data that is read
// before the scene is loaded. The frame benchmark sets the NPCs on the player, adds police until
// four are alive and raises hit points so that the crowd holds; each pass then renews spent
// bullets and a dead fire before one Step. The load benchmark repeats LoadScene and a Step, and
// reports the size of the resulting navigation mesh.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBullets = 20;

void FreshGame() {
    cellblock_bench::FreshGame();
    // A fixed seed starts the engine's random draws from the same point in each benchmark.
    engine::Random::InitState(5);
}

int LivingPolice(GameMgr* level) {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test: "searchPolice2" counts, "my searchPolice" does not.
    for (AIController* npc : level->RegisteredNPCs())
        n += npc->IsAlive() && npc->gameObject()->name().rfind("searchPolice", 0) == 0 ? 1 : 0;
    return n;
}

void Fire(engine::GameObject* bullet, int i, const engine::Vector3& from) {
    // Lays the bullets out in rows of five, 1 m apart and 1.2 m above the given point. Bullet 7
    // gets x offset 7 % 5 - 2 = 0 and z offset 7 / 5 = 1.
    const engine::Vector3 pos =
        from + engine::Vector3(static_cast<float>(i % 5) - 2, 1.2f, static_cast<float>(i / 5));
    bullet->GetComponent<SimpleBullet>()->ActiveWeapon(EuCharacter::eu_man, EuWeaponType::eu_pistol_1, pos,
                                                       {1, 0, 0}, 1, 2, false);
}

void BM_BusiestSurvivalFrame(benchmark::State& state) {
    FreshGame();
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
    GameDataMgr* data = GameDataMgr::GetInstance();
    data->ReadSurviveModeData(0, 1);
    engine::SceneManager::LoadScene(SceneInfo::GetSceneName(data->m_oSurviveModeLevel->GetSceneType()));
    engine::Engine::StepFrames(3, kFrame);
    GameMgr* level = GameMgr::GetInstance();
    PlayerMgr* player = PlayerMgr::GetInstance();
    // Both are looked up only after three frames of the loaded scene and can still be null, in
    // which case the benchmark is reported as skipped.
    if (!level || !player) {
        state.SkipWithError("no level scene");
        return;
    }
    player->m_fFullHP = player->m_fHp = 1e9f;  // the fight must go on for the whole run
    for (AIController* npc : level->RegisteredNPCs()) npc->ShiftToAttackPlayerState();
    data->m_oSurviveModeLevel->m_iEvilValue = 100;
    while (LivingPolice(level) < 4) {
        // Puts the last creation far in the past, so that a wait counted from it does not hold up
        // the next call. The loop ends only once four police are alive.
        level->m_fLastCreatePersuitPoliceTime = -1000;
        level->GeneratePolice();
    }
    // Nobody may fall either, or a long run would time an emptier scene than a short one.
    for (AIController* npc : level->RegisteredNPCs()) npc->m_fFullHP = npc->m_fHp = 1e9f;
    // Taken once: the fire and the later bullets keep using this point even if the player moves
    // during the run.
    const engine::Vector3 at = player->transform()->position();
    engine::GameObject* fire = engine::Instantiate("Model/EffectMolotovCocktail");
    fire->transform()->SetPosition(at + engine::Vector3(2, 0.1f, 0));
    Spawner& spawner = *level->m_oSpawner;
    std::vector<engine::GameObject*> flying;
    for (int i = 0; i < kBullets; ++i) {
        flying.push_back(spawner.Spawn(EuSpawnType::eu_bullet));
        Fire(flying.back(), i, at);
    }
    for (auto _ : state) {
        // This upkeep is inside the timed loop, so its cost is part of the reported frame. A
        // respawned bullet takes over the slot of the spent one and so starts from the same grid
        // place.
        for (size_t i = 0; i < flying.size(); ++i) {
            if (flying[i]->activeSelf()) continue;
            flying[i] = spawner.Spawn(EuSpawnType::eu_bullet);
            Fire(flying[i], static_cast<int>(i), at);
        }
        auto* controller = fire->GetComponent<FireParticalSystemController>();
        // A pending EndFire call is the sign that the fire still burns. Without one, or with the
        // object switched off, it is lit again before the frame is stepped.
        if (!fire->activeSelf() || !controller->IsInvoking("EndFire")) {
            fire->SetActive(true);
            controller->BeginCalculateDamage(1);
        }
        // Keep every NPC after the player: none is allowed to lose interest.
        level->m_fLastCreatePersuitPoliceTime = engine::Time::realtimeSinceStartup();
        engine::Engine::Step(kFrame);
    }
    // Both counters read the live level, so they must come before the Reset that ends the run.
    state.counters["npcs"] = static_cast<double>(level->RegisteredNPCs().size());
    state.counters["police"] = LivingPolice(level);
    engine::Engine::Reset();
    GameDataMgr::ResetInstance();
}

void BM_LevelSceneLoad(benchmark::State& state) {
    const std::string scene = SceneInfo::GetSceneName(static_cast<EuScene>(state.range(0)));
    FreshGame();
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
    GameDataMgr::GetInstance()->ReadSurviveModeData(0, 1);
    for (auto _ : state) {
        engine::SceneManager::LoadScene(scene);
        // The first frame after the load is timed with it, so work that the load leaves to that
        // frame counts too.
        engine::Engine::Step(kFrame);
    }
    state.SetLabel(scene);
    // Describes the mesh left by the last load, and must be read before the engine is reset.
    state.counters["nav_polygons"] = engine::NavMesh::polygonCount();
    engine::Engine::Reset();
    GameDataMgr::ResetInstance();
}

}  // namespace

BENCHMARK(BM_BusiestSurvivalFrame)->Unit(benchmark::kMillisecond);
// Each Arg is a scene's enum value, which the benchmark reads back through range(0) and turns into
// the scene name.
BENCHMARK(BM_LevelSceneLoad)
    ->Arg(static_cast<int>(EuScene::eu_dormitory))
    ->Arg(static_cast<int>(EuScene::eu_outdoor))
    ->Arg(static_cast<int>(EuScene::eu_archives))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
