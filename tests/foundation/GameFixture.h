#pragma once
// A fresh headless game per test: the widget toolkit, audio and device-service modules, the foundation's
// component types, the shipped resources and scene list, a fresh progress store, and helpers that tap widgets
// by path through the same touch path as the script runner.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Transform.h"
#include "engine/services/AdsSimulation.h"
#include "engine/services/ServicesModule.h"
#include "engine/ui/UIModule.h"
#include "foundation/FoundationTypes.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::UIModule::Install();
        engine::AudioModule::Install();
        engine::ServicesModule::Install();
        engine::AdsSimulation::SetDelay(std::chrono::milliseconds(1));
        RegisterFoundationTypes();
        engine::Screen::SetSize(1280, 768);
        engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
        engine::Resources::ClearCache();
        engine::SceneManager::SetBuildList(GameSceneList());
        GameDataMgr::ResetInstance();
        GameDataMgr::g_euInitShowUI = EuUIType::eu_loading_ui;
        GameMgr::g_euCurScene = EuScene::eu_default;
        LoadingUI::g_bShowLoadingBar = true;
        UIMgr::g_objUIRoot.Reset();
    }
    void TearDown() override {
        engine::Engine::Reset();
        GameDataMgr::ResetInstance();
        engine::Log::SetEcho(true);
    }

    // One frame, then the front end's input edge for the next one.
    static void Frame(float dt = 1.0f / 60.0f) {
        engine::Engine::Step(dt);
        engine::Input::BeginFrame();
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    static engine::GameObject* Find(const std::string& path) {
        std::string why;
        return engine::ScriptHooks::FindByPath(path, &why);
    }
    // A tap as the script runner makes it; dispatched in the next frame's input phase.
    static void Tap(const std::string& path) {
        std::string why;
        engine::GameObject* target = Find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_TRUE(engine::ScriptHooks::Pointer(target, engine::PointerAction::Tap, {}, &why)) << why;
        Frames(2);
    }
    // The Android back key released on the next frame.
    static void BackKey() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Frame();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Frame();
    }
    static const std::string& SceneName() { return engine::SceneManager::activeScene()->name(); }
};
