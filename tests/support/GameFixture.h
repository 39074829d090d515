#pragma once
// A fresh headless game per test: every engine module, every game component type, the shipped
// resources and scene list, a fresh progress store over a data folder of the test's own, and helpers
// that step frames, load scenes, make a UI root and tap widgets by path through the same touch path
// as the script runner.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/services/AdsSimulation.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "foundation/FoundationTypes.h"
#include "foundation/GameTypes.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "menus/rewards/VideoAdRewardMgr.h"
#include "support/TestFolder.h"

class GameMgr;
class UIMgr;

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        InstallEngineModules();
        engine::AdsSimulation::SetDelay(std::chrono::milliseconds(1));
        RegisterGameTypes();
        engine::Screen::SetSize(1280, 768);
        engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
        engine::SceneManager::SetBuildList(GameSceneList());
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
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

    // The screens' root as the scenes carry it: on the UI layer, with its panel.
    static engine::GameObject* MakeUIRoot() {
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        root->SetLayer(13);
        root->AddComponent<engine::UIRoot>()->SetScaling(engine::UIRoot::Scaling::FitDesign);
        root->AddComponent<engine::UIPanel>();
        return root;
    }
    // Loads a scene of the build list by name and runs its first frames.
    static void LoadScene(const std::string& name, int frames = 2) {
        engine::SceneManager::LoadScene(name);
        Frames(frames);
    }
    // A preference folder of this test's own (removed afterwards); returns the folder.
    std::filesystem::path UseDataFolder() {
        dataDir_ = cellblock_test::TestFolder("cellblock_game");
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        return dataDir_;
    }

    // The player's progress saved in a folder of this test's own, his lessons read afresh from it.
    void UseSavedProgress() {
        ASSERT_TRUE(engine::Prefs::Open(UseDataFolder() / "prefs.json"));
        GuideProgressMgr::ResetInstance();
    }
    // The tutorial and every main lesson behind the player, so no button waits for its lesson.
    static void TeachEveryControl();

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
    // A tap on an object (not a path), dispatched in the next frame.
    static void TapObject(engine::GameObject* target) {
        std::string why;
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(engine::ScriptHooks::Pointer(target, engine::PointerAction::Tap, {}, &why)) << why;
        Frame();
    }
    // The Android back key released on the next frame.
    static void BackKey() {
        engine::Input::SetKey(engine::KeyCode::Escape, true);
        Frame();
        engine::Input::SetKey(engine::KeyCode::Escape, false);
        Frame();
    }
    static const std::string& SceneName() { return engine::SceneManager::activeScene()->name(); }

  private:
    std::filesystem::path dataDir_;
};

// A fresh game with the managers a level scene starts with, made by MakeLevelManagers once the
// fixture has set up what they read: a UI root, the in-level manager running and the screen manager.
class LevelManagersTest : public GameTest {
  protected:
    void MakeLevelManagers();

    GameMgr* level = nullptr;
    UIMgr* mgr = nullptr;
};
