// The screen framework and the pools: reopening a kept screen (the engine's recursive activation and
// the top-screen hand-over), a bullet taken from and given back to its pool, a floating number
// shown and handed back, and building a level scene with its models through the start-up object.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/services/ServicesModule.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "foundation/FoundationTypes.h"
#include "foundation/GameTypes.h"
#include "foundation/pools/CachePool.h"
#include "foundation/pools/HPWidget.h"
#include "foundation/pools/ShowDamageValue.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"

namespace {

void StartEngine() {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::PhysicsModule::Install();
    engine::AudioModule::Install();
    engine::RenderModule::Install();
    engine::UIModule::Install();
    engine::ServicesModule::Install();
    RegisterGameTypes();
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
    engine::SceneManager::SetBuildList(GameSceneList());
    GameDataMgr::ResetInstance();
}

UIMgr* MakeUIScene() {
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    root->SetLayer(13);
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::UIPanel>();
    return engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
}

// The main menu closed and opened again.
void BM_ReopenScreen(benchmark::State& state) {
    StartEngine();
    UIMgr* mgr = MakeUIScene();
    mgr->ActiveFirstUI();
    for (auto _ : state) {
        mgr->InactiveFirstUI();
        mgr->ActiveFirstUI();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_ReopenScreen);

// A bullet with a trail child, taken from its pool and given back (the shipped game has no bullet model yet).
void BM_PoolBullet(benchmark::State& state) {
    StartEngine();
    auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"name": "InstantBullet", "children": [{"name": "Trail"}, {"name": "Flash"}]})"));
    CachePool pool(10, std::make_shared<engine::Prefab>("Model/InstantBullet", doc));
    pool.Push(pool.Pop());
    for (auto _ : state) pool.Push(pool.Pop());
    engine::Engine::Reset();
}
BENCHMARK(BM_PoolBullet);

void BM_FloatingNumber(benchmark::State& state) {
    StartEngine();
    MakeUIScene();
    HPWidget* widget = engine::GameObject::Create("HPWidget")->AddComponent<HPWidget>();
    widget->RebackInjureShowObject(widget->SpawnInjureShowObject());
    for (auto _ : state) {
        ShowDamageValue* label = widget->SpawnInjureShowObject();
        label->UpdateValue("-25", engine::Color::red());
        widget->RebackInjureShowObject(label);
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_FloatingNumber);

// A level scene loaded at once: its objects, scene models and the in-level manager's template.
void BM_LoadLevelScene(benchmark::State& state) {
    StartEngine();
    GameDataMgr::GetInstance();
    engine::SceneManager::LoadNow("OutdoorScene");
    for (auto _ : state) engine::SceneManager::LoadNow("OutdoorScene");
    engine::Engine::Reset();
}
BENCHMARK(BM_LoadLevelScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
