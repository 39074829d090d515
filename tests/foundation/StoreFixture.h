#pragma once
// A fresh progress store over its own preference file, on a normal device, online, with the local
// clock at a chosen date. Restart() drops memory as a relaunch would: only flushed values come back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "support/TestFolder.h"

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
        engine::SystemInfo::SetDeviceClass("normal");
        SetClock("2026-03-10T12:00:00");
        // Memory-backed when the system has it: these tests flush often and check logic, not disks.
        const std::filesystem::path shm = "/dev/shm";
        const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        dir_ = cellblock_test::TestFolder("cellblock_store", base);
        std::filesystem::remove_all(dir_);
        file_ = dir_ / "prefs.json";
        ASSERT_TRUE(engine::Prefs::Open(file_));
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::filesystem::remove_all(dir_);
        engine::Log::SetEcho(true);
    }

    static GameDataMgr* Store() { return GameDataMgr::GetInstance(); }
    static GuideProgressMgr* Guide() { return GuideProgressMgr::GetInstance(); }
    static void DropStores() {
        GameDataMgr::ResetInstance();
        GuideProgressMgr::ResetInstance();
    }
    // A relaunch: the preference file is read again and the stores are made anew.
    void Restart() {
        DropStores();
        ASSERT_TRUE(engine::Prefs::Open(file_));
    }
    // Tables read from a scratch resource root that holds only these texts (others read as empty).
    void UseTables(std::initializer_list<std::pair<const char*, const char*>> tables) {
        const auto root = dir_ / "resources";
        std::filesystem::create_directories(root / "Data/QDX_TableData");
        for (const auto& [name, text] : tables) {
            std::ofstream out(root / "Data/QDX_TableData" / (std::string(name) + ".txt"), std::ios::binary);
            out << text;
        }
        engine::Resources::SetRoot(root);
        DropStores();
    }
    static void SetClock(const std::string& when) { engine::LocalClock::Set(*engine::DateTime::Parse(when)); }
    static int64_t Seconds(const std::string& when) { return engine::DateTime::Parse(when)->ToSeconds(); }
    static void SetOnline(bool online) {
        engine::Application::SetInternetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
    }

    std::filesystem::path dir_;
    std::filesystem::path file_;
};
