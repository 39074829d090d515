#pragma once
// A fresh headless engine with the animation module, a small model (Model/Hips/{Spine/Arm, Leg})
// and clips that move bones along x, so a bone's local x reads back the clip time and weights.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

class AnimTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.125f;  // exact in binary, so times add up exactly

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::AnimModule::Install();
        engine::Resources::SetRoot(std::string(CELLBLOCK_TEST_DATA) + "/engine/anim/data");
        model = engine::GameObject::Create("Model");
        hips = Child(model->transform(), "Hips");
        spine = Child(hips, "Spine");
        arm = Child(spine, "Arm");
        leg = Child(hips, "Leg");
        anim = model->AddComponent<engine::Animation>();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }

    static engine::Transform* Child(engine::Transform* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        return go->transform();
    }

    // A clip whose bones move along local x from `from` to `to` over its length; y is `height`.
    static std::shared_ptr<engine::AnimationClip> Ramp(const std::string& name, float length,
                                                       engine::WrapMode wrap, std::vector<std::string> bones,
                                                       float from = 0, float to = 1, float height = 0) {
        auto clip = std::make_shared<engine::AnimationClip>(name, length, wrap);
        for (auto& bone : bones) {
            engine::BoneTrack track;
            track.path = bone;
            track.times = {0, length};
            track.positions = {{from, height, 0}, {to, height, 0}};
            clip->AddTrack(track);
        }
        return clip;
    }

    static void Frames(int n = 1) { engine::Engine::StepFrames(n, kFrame); }

    engine::GameObject* model = nullptr;
    engine::Transform* hips = nullptr;
    engine::Transform* spine = nullptr;
    engine::Transform* arm = nullptr;
    engine::Transform* leg = nullptr;
    engine::Animation* anim = nullptr;
};
