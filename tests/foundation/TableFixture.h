/*
 * Gives each table test an empty resource folder and a freshly reset engine. A test writes its
 * texts first and builds the table afterwards, since the table reads its text while it is
 * constructed.
 */
#pragma once
// Tables read from a scratch resource root holding only the texts a test writes; the shipped
// resources come back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/TestFolder.h"

class TableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        root_ = cellblock_test::TestFolder("cellblock_tables");
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Data/QDX_TableData");
        engine::Engine::Reset();
        // Comes after the reset: the reset in TearDown is what brings the shipped root back, so
        // one here would undo this.
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::filesystem::remove_all(root_);
        engine::Log::SetEcho(true);
    }
    void WriteTable(std::string_view name, std::string_view text) {
        std::ofstream out(root_ / "Data/QDX_TableData" / (std::string(name) + ".txt"), std::ios::binary);
        out << text;
    }

    std::filesystem::path root_;
};
