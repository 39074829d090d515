/*
 * Gives each test a reset engine set to Android and an empty folder, and lets a test restart the
 * engine midway without losing its files. SetUp and Restart repeat the same settings in the same
 * order after the reset, so a setting added to one usually belongs in the other too.
 */
#pragma once
// A fresh headless engine with the services module, a short ad delay and a private data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/AdsSimulation.h"
#include "engine/services/ServicesModule.h"
#include "support/TestFolder.h"

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::ServicesModule::Install();
        engine::AdsSimulation::SetDelay(std::chrono::milliseconds(1));
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        dataDir = cellblock_test::TestFolder("cellblock_services");
        // Clears what an earlier run may have left if it ended before its TearDown.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Application::SetPersistentDataPath(dataDir.string());
    }
    void TearDown() override {
        // The engine is reset first, while its data folder still exists.
        engine::Engine::Reset();
        std::filesystem::remove_all(dataDir);
        engine::Log::SetEcho(true);
    }
    // A reset as at a new process start, keeping the data folder.
    void Restart() {
        engine::Engine::Reset();
        engine::ServicesModule::Install();
        engine::AdsSimulation::SetDelay(std::chrono::milliseconds(1));
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::Application::SetPersistentDataPath(dataDir.string());
    }
    // Each frame is a sixtieth of a second, so three frames move the engine 50 ms.
    static void Frames(int n = 1) { engine::Engine::StepFrames(n, 1.0f / 60.0f); }

    std::filesystem::path dataDir;
};
