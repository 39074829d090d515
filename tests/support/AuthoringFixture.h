#pragma once
// A fresh game with the level-authoring scene in its build list; what the authoring tools write goes
// to a folder of the test's own, not into the resources.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "foundation/FoundationTypes.h"
#include "foundation/authoring/WriteFile.h"
#include "support/GameFixture.h"
#include "support/TestFolder.h"

class AuthoringTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        std::vector<std::string> scenes = GameSceneList();
        scenes.push_back("LevelAuthoring");
        engine::SceneManager::SetBuildList(scenes);
        std::filesystem::create_directories(out_ / "Data" / "QDX_LevelData");
        WriteFile::SetOutputRoot(out_);
    }

    const cellblock_test::ScratchFolder scratch_{"cellblock_authoring"};
    const std::filesystem::path& out_ = scratch_.path();
};
