// Costs on the main thread of the device services and the sound pool: one pooled sound played in a
// level scene, one call through the Java bridge (signature match and record), and a frame of the
// ads manager's reward check.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioModule.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/services/FakeAndroidPlayer.h"
#include "engine/services/FakeAppInitializer.h"
#include "engine/services/JavaClass.h"
#include "engine/services/ServicesModule.h"
#include "foundation/audio/TaskSceneAudio.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/ServiceTypes.h"
#include "foundation/stores/GameDataMgr.h"

namespace {

void StartEngine() {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::AudioModule::Install();
    engine::ServicesModule::Install();
    ServiceTypes::Register();
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    GameDataMgr::ResetInstance();
}

void BM_LevelSoundFromPool(benchmark::State& state) {
    StartEngine();
    auto* audio = engine::GameObject::Create("GameManager")->AddComponent<TaskSceneAudio>();
    EuAudioType shots[] = {EuAudioType::eu_pistol, EuAudioType::eu_ak, EuAudioType::eu_ranged_hit};
    int i = 0;
    for (auto _ : state) {
        audio->Play(shots[i++ % 3]);
        if (i % 8 == 0) engine::Engine::Step(0.5f);  // sounds end, sources come free
    }
    state.counters["pool"] = static_cast<double>(audio->_listAudioObj.size());
    engine::Engine::Reset();
}

void BM_JavaBridgeCall(benchmark::State& state) {
    StartEngine();
    engine::JavaObject activity =
        engine::JavaClass(engine::kJavaPlayerClass).GetStatic<engine::JavaObject>("currentActivity");
    engine::JavaObject bridge = engine::JavaClass(engine::FakeAppInitializer::kClassName)
                                    .CallStatic<engine::JavaObject>("getInstance", activity);
    for (auto _ : state) bridge.Call("CurrentLoadedScene", activity, "UIScene", "null", "-1");
    engine::Engine::Reset();
}

void BM_AdsRewardCheckFrame(benchmark::State& state) {
    StartEngine();
    AdsManager* ads = AdsManager::GetInstance();
    for (auto _ : state) ads->Update();
    engine::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_LevelSoundFromPool);
BENCHMARK(BM_JavaBridgeCall);
BENCHMARK(BM_AdsRewardCheckFrame);
BENCHMARK_MAIN();
