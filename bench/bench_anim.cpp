// Cost of animation sampling: 100 characters of 30 bones, a run cross-fading with a walk on
// layer 0 and an upper-body clip on layer 3 limited to the spine (goal: under 0.5 ms a frame).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kCharacters = 100;
constexpr int kBones = 30;
constexpr int kKeys = 12;

std::string BonePath(int i) {
    return "Bone" + std::to_string(i);
}

// Keys for every bone: position and rotation, as an exported character clip has.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, float phase) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, engine::WrapMode::Loop);
    for (int b = 0; b < kBones; ++b) {
        engine::BoneTrack track;
        track.path = BonePath(b);
        for (int k = 0; k < kKeys; ++k) {
            float t = length * k / (kKeys - 1);
            track.times.push_back(t);
            track.positions.push_back({0.01f * b, 0.1f + 0.02f * k, phase});
            track.rotations.push_back(engine::Quaternion::Euler(10.0f * k + phase, 3.0f * b, 0));
        }
        clip->AddTrack(track);
    }
    return clip;
}

engine::Animation* Character(int index, const std::shared_ptr<engine::AnimationClip> clips[3]) {
    engine::GameObject* root = engine::GameObject::Create("Character" + std::to_string(index));
    // Bones hang from the root by name (paths searched deep); half of them below the spine.
    engine::Transform* spine = nullptr;
    for (int b = 0; b < kBones; ++b) {
        engine::GameObject* bone = engine::GameObject::Create(BonePath(b));
        engine::Transform* parent = b < kBones / 2 || !spine ? root->transform() : spine;
        bone->transform()->SetParent(parent, false);
        if (b == kBones / 2 - 1) spine = bone->transform();
    }
    auto* anim = root->AddComponent<engine::Animation>();
    for (int i = 0; i < 3; ++i) anim->AddClip(clips[i]);
    anim->state("shoot")->SetLayer(3);
    anim->state("shoot")->AddMixingTransform(spine);
    anim->state("run")->SetTime(0.01f * index);
    anim->Play("run");
    anim->Play("shoot");
    return anim;
}

void BM_Sample100CharactersTwoLayersAndACrossFade(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::AnimModule::Install();
    const std::shared_ptr<engine::AnimationClip> clips[3] = {Clip("run", 0.8f, 0), Clip("walk", 1.2f, 1),
                                                             Clip("shoot", 0.5f, 2)};
    std::vector<engine::Animation*> characters;
    for (int i = 0; i < kCharacters; ++i) characters.push_back(Character(i, clips));
    int frame = 0;
    bool toWalk = true;
    for (auto _ : state) {
        // A cross-fade is always under way: a new one starts before the last one ends.
        if (frame++ % 10 == 0) {
            for (auto* a : characters) a->CrossFade(toWalk ? "walk" : "run", 0.25f);
            toWalk = !toWalk;
        }
        engine::Animation::UpdateAll(1.0f / 60.0f);
    }
    state.counters["bones"] = kCharacters * kBones;
    engine::Engine::Reset();
}
BENCHMARK(BM_Sample100CharactersTwoLayersAndACrossFade)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
