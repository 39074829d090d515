// Cost of a busy fight's projectiles: 50 in flight (40 bullets and 10 arrows, one ray cast each a
// frame) over a floor with 8 NPCs, and 2 fires ticking their area damage (goal: 0.1 ms a frame or
// less for the whole frame of the game's projectile work).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchGame.h"
#include "characters/projectiles/ArrowFly.h"
#include "characters/projectiles/FireParticalSystemController.h"
#include "characters/projectiles/SimpleBullet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "foundation/pools/Spawner.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

namespace {

// Keeps a steady load of projectiles and fires going while whole engine frames are timed. The
// set-up builds the level and sends off the first fifty through Launch. Each timed pass then
// relaunches what has gone inactive, relights fires that have ended and steps the engine by a
// sixtieth of a second, so the refilling counts in the result.
constexpr int kBullets = 40;
constexpr int kArrows = 10;

void Launch(engine::GameObject* obj, int i) {
    // Integer division puts ten in a row, each row a metre further on: i = 23 gives x = -2, z =
    // -8.
    const engine::Vector3 pos{static_cast<float>(i % 10) - 5, 1.2f, -10.0f + i / 10};
    if (auto* bullet = obj->GetComponent<SimpleBullet>()) {
        bullet->ActiveWeapon(EuCharacter::eu_man, EuWeaponType::eu_pistol_1, pos, {0, 0, 1}, 1, 2, false);
    } else if (auto* arrow = obj->GetComponent<ArrowFly>()) {
        obj->transform()->SetPosition(pos);
        obj->transform()->SetForward({0, 0, 1});
        arrow->SendArrow(EuCharacter::eu_man, EuWeaponType::eu_bow, 1, 1, false);
    }
}

void BM_FiftyProjectilesAndTwoFires(benchmark::State& state) {
    cellblock_bench::FreshEngine();
    auto* level = engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->SetSize({80, 1, 80});
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* go = engine::GameObject::Create("npc");
        go->SetLayer(10);
        // Two rows of four at x from -30 to -24, away from the projectiles' lanes at x from -5 to
        // 4; the fires at x = -29 and -26 burn between the rows.
        go->transform()->SetPosition({static_cast<float>(i % 4) * 2 - 30, 0, static_cast<float>(i / 4) * 2});
        auto* npc = go->AddComponent<AIController>();
        npc->m_fFullHP = 1e9f;
        go->AddComponent<engine::CapsuleCollider>()->SetHeight(1.8f);
    }
    // The new objects get their first frame here, outside the timing and before the spawner is
    // read from the level.
    engine::Engine::Step(1.0f / 60.0f);
    Spawner& spawner = *level->m_oSpawner;
    std::vector<engine::GameObject*> flying;
    for (int i = 0; i < kBullets + kArrows; ++i) {
        engine::GameObject* obj =
            spawner.Spawn(i < kBullets ? EuSpawnType::eu_bullet : EuSpawnType::eu_arrow);
        Launch(obj, i);
        flying.push_back(obj);
    }
    std::vector<engine::GameObject*> fires;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* fire = engine::Instantiate("Model/EffectMolotovCocktail");
        fire->transform()->SetPosition({i * 3.0f - 29, 0.1f, 1});
        fires.push_back(fire);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < flying.size(); ++i) {
            // Refilled by index, so slots 0 to 39 stay bullets and 40 to 49 stay arrows.
            if (flying[i]->activeSelf()) continue;
            flying[i] = spawner.Spawn(static_cast<int>(i) < kBullets ? EuSpawnType::eu_bullet
                                                                     : EuSpawnType::eu_arrow);
            Launch(flying[i], static_cast<int>(i));
        }
        for (engine::GameObject*& fire : fires) {
            auto* controller = fire->GetComponent<FireParticalSystemController>();
            // With no EndFire pending nothing would end the fire's damage, so it is started
            // afresh, on an object made active first.
            if (!fire->activeSelf() || !controller->IsInvoking("EndFire")) {
                fire->SetActive(true);
                controller->BeginCalculateDamage(1);
            }
        }
        engine::Engine::Step(1.0f / 60.0f);
    }
    float travelled = 0;
    // Measured from the first row at z = -10, so a projectile of the fifth row counts 4 metres
    // before it moves.
    for (engine::GameObject* obj : flying) travelled += obj->transform()->position().z + 10;
    state.counters["metres_ahead"] = travelled / static_cast<float>(flying.size());
    engine::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_FiftyProjectilesAndTwoFires)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
