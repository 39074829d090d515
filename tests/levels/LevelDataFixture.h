#pragma once
// A resource root of the test's own: the shipped resources with the level files replaced by the
// test's fixture files, so levels can be built from a few lines of each format.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "foundation/screens/LoadingUI.h"
#include "support/GameFixture.h"
#include "support/TestFolder.h"

// A placed player stands where it was put across x and z; on y it may already have begun to settle
// onto the floor under its controller.
inline void ExpectPlacedAt(const engine::Vector3& pos, const engine::Vector3& spot) {
    EXPECT_FLOAT_EQ(pos.x, spot.x);
    EXPECT_FLOAT_EQ(pos.z, spot.z);
    EXPECT_NEAR(pos.y, spot.y, 0.1f);
}

class LevelDataTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        root_ = cellblock_test::TestFolder("cellblock_levels");
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Data" / "QDX_LevelData");
        const std::filesystem::path shipped = CELLBLOCK_RESOURCES;
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "Data")
                std::filesystem::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        std::filesystem::create_directory_symlink(shipped / "Data" / "QDX_TableData",
                                                  root_ / "Data" / "QDX_TableData");
        engine::Resources::SetRoot(root_);
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        GameTest::TearDown();
        std::filesystem::remove_all(root_);
    }
    // Loads a level scene and plays on until its loading cover has lifted, as the player first sees it.
    static void EnterLevelScene(const std::string& name) {
        LoadScene(name);
        for (int i = 0; i < 600 && LoadingUI::IsShown(); ++i) Frame();
    }
    // Writes "Data/QDX_LevelData/<name>.txt".
    void LevelFile(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "Data" / "QDX_LevelData" / (name + ".txt"), std::ios::binary) << text;
    }

  private:
    std::filesystem::path root_;
};
