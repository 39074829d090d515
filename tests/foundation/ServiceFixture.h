#pragma once
// A headless engine with the audio and device-service modules, on Android, over a scratch resource
// root (the shipped tables, settings and sounds, plus scenes a test writes) and a scratch data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/services/AdsSimulation.h"
#include "engine/services/ServicesModule.h"
#include "foundation/services/ServiceTypes.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "support/TestFolder.h"

class ServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        dir_ = cellblock_test::TestFolder("cellblock_service");
        std::filesystem::remove_all(dir_);
        root_ = dir_ / "resources";
        std::filesystem::create_directories(root_ / "Scenes");
        const std::filesystem::path shipped = CELLBLOCK_RESOURCES;
        for (const char* folder : {"Data", "Settings", "Audio"})
            if (std::filesystem::exists(shipped / folder))
                std::filesystem::create_directory_symlink(shipped / folder, root_ / folder);
        Start();
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::filesystem::remove_all(dir_);
        engine::Log::SetEcho(true);
    }

    // A launch over the same folders: only what was flushed comes back.
    void Start() {
        engine::Engine::Reset();
        engine::AudioModule::Install();
        engine::ServicesModule::Install();
        ServiceTypes::Register();
        engine::AdsSimulation::SetDelay(std::chrono::milliseconds(1));
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::Resources::SetRoot(root_);
        ASSERT_TRUE(engine::Prefs::Open(PrefsFile()));
    }
    std::filesystem::path PrefsFile() const { return dir_ / "prefs.json"; }
    // What a relaunch would read for the key.
    int SavedInt(const std::string& key, int fallback = -1) {
        engine::Prefs::Reset();
        EXPECT_TRUE(engine::Prefs::Open(PrefsFile()));
        return engine::Prefs::GetInt(key, fallback);
    }

    void WriteScene(const std::string& name, const std::string& json) {
        std::ofstream(root_ / "Scenes" / (name + ".json")) << json;
    }
    // Scenes by name, the first loaded at once.
    static void UseScenes(const std::vector<std::string>& names) {
        engine::SceneManager::SetBuildList(names);
        engine::SceneManager::LoadNow(names.front());
    }
    static void Frames(int n = 1) { engine::Engine::StepFrames(n, 1.0f / 60.0f); }

    std::filesystem::path dir_;
    std::filesystem::path root_;
};
