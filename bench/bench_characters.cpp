// Cost of animating the characters of a busy level: 40 models of the shipped templates running
// on layer 0 with a gun's run clip mixed onto the upper body on layer 3 (rooted at the spine),
// half of them cross-fading into a strike every few frames (goal: 0.3 ms a frame or less).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "characters/animation/AnimControl.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kCharacters = 40;

void BM_Animate40CharactersOnTwoLayersWithMixing(benchmark::State& state) {
    cellblock_bench::FreshEngine();
    const char* bodies[] = {"Model/Police_1", "Model/Prisoner_1", "Model/Prisoner_2", "Model/Prisoner_3"};
    std::vector<AnimControl*> models;
    for (int i = 0; i < kCharacters; ++i) {
        engine::GameObject* go = engine::Instantiate(bodies[i % 4]);
        go->transform()->SetPosition({static_cast<float>(i % 8), 0, static_cast<float>(i / 8)});
        auto* model = go->GetComponent<AnimControl>();
        model->AddBaseAnimClip();
        model->AddPistolAnimClip();
        model->AddKnifeAnimClip();
        model->PlayAnim(EuCharacterAnim::eu_running);
        model->BeginRunAnimMixing(EuWeaponType::eu_pistol_1);
        model->GetAnim(EuCharacterAnim::eu_running)->SetTime(0.013f * i);
        models.push_back(model);
    }
    engine::Engine::Step(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state) {
        // Every few frames half of them strike with the knife over the running legs, the other
        // half go back to the gun's run; attack mixing hands over and ends on its own timer.
        if (++frame % 20 == 0) {
            for (int i = 0; i < kCharacters; i += 2) {
                AnimControl* m = models[i];
                if (m->m_bMixingAttackAnim) continue;
                if (!m->BeginAttackAnimMixing(EuCharacterAnim::eu_knife_attack))
                    m->BeginRunAnimMixing(EuWeaponType::eu_pistol_1);
            }
        }
        for (AnimControl* m : models) m->Update();
        engine::Animation::UpdateAll(1.0f / 60.0f);
    }
    int states = 0;
    for (AnimControl* m : models)
        for (auto& s : m->animation()->states()) states += s->enabled() ? 1 : 0;
    state.counters["playing"] = states;
    engine::Engine::Reset();
}
BENCHMARK(BM_Animate40CharactersOnTwoLayersWithMixing)->Unit(benchmark::kMicrosecond);

// The whole headless frame around them: their shadows' cameras and projectors follow them, and
// every renderer is tested against every camera.
void BM_Frame40ShadowedCharacters(benchmark::State& state) {
    cellblock_bench::FreshEngine();
    for (int i = 0; i < kCharacters; ++i) {
        engine::GameObject* go = engine::Instantiate(i % 2 ? "Model/Police_1" : "Model/Prisoner_2");
        go->transform()->SetPosition({static_cast<float>(i % 8), 0, static_cast<float>(i / 8)});
        go->GetComponent<AnimControl>()->PlayAnim(EuCharacterAnim::eu_walk);
    }
    engine::Engine::Step(1.0f / 60.0f);
    for (auto _ : state) engine::Engine::Step(1.0f / 60.0f);
    engine::Engine::Reset();
}
BENCHMARK(BM_Frame40ShadowedCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
