/*
 * Gives each audio test a clean engine and short helpers to drive it. SetUp silences the log echo,
 * resets the engine, installs the audio module and points the resources at the test clips;
 * TearDown resets again and restores the echo. Tests make sources and clips with the helpers, then
 * move time on with Frames.
 */
#pragma once
// A fresh headless engine with the audio module; the resource root holds a few clips:
// Audio/beep.wav (0.25 s of samples), Audio/battle.json (2.5 s, metadata only).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

class AudioTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.125f;  // exact in binary

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::AudioModule::Install();
        engine::Resources::SetRoot(std::string(CELLBLOCK_TEST_DATA) + "/engine/audio/data");
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }

    static engine::AudioSource* Source(const std::string& name,
                                       std::shared_ptr<engine::AudioClip> clip = nullptr) {
        // The game object holds the component, so callers get a plain pointer they must not
        // delete.
        auto* s = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
    // Has a name and a length but no samples: enough for timing.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
        return std::make_shared<engine::AudioClip>(name, seconds);
    }
    static void Frames(int n = 1) { engine::Engine::StepFrames(n, kFrame); }
};
