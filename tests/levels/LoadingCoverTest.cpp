// The loading cover over a level's scene loads, read between frames as the script runner reads it:
// once it has lifted it stays lifted, so no frame shows the scene before the level has set it up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Probes.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/flow/SceneInfo.h"
#include "foundation/flow/ShiftScene.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/world/SceneEntryMgr.h"
#include "levels/world/ShiftSceneTrigger.h"
#include "support/GameFixture.h"

namespace {

class LoadingCoverTest : public GameTest {
  protected:
    static std::string Cover() { return engine::Probes::Read("loading").value_or("none"); }

    // Plays a scene load through, frame by frame, until the level runs in `scene` and its cover has
    // been down for a second; every read after the cover first lifts must find it still down.
    static void ExpectOneLift(EuScene scene) {
        bool covered = false, lifted = false;
        int liftedFrames = 0;
        for (int frame = 0; frame < 600 && liftedFrames < 60; ++frame) {
            Frame();
            const bool shown = Cover() == "shown";
            if (shown && lifted) {
                ADD_FAILURE() << "the cover came back on frame " << frame << " in " << SceneName();
                return;
            }
            covered = covered || shown;
            lifted = covered && !shown;
            if (lifted) ++liftedFrames;
        }
        EXPECT_TRUE(lifted) << "the cover never lifted";
        EXPECT_EQ(SceneName(), SceneInfo::GetSceneName(scene));
        ASSERT_NE(GameMgr::GetInstance(), nullptr);
        EXPECT_EQ(GameMgr::GetInstance()->m_euGameState, EuGameState::eu_running);
    }
};

TEST_F(LoadingCoverTest, LiftsOnceAtALevelsEntryAndAtEachDoorBetweenSteps) {
    UseSavedProgress();
    GameDataMgr* data = GameDataMgr::GetInstance();
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    data->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(1);  // story level 2: two scenes
    NormalModeLevel* level = data->m_oNormalModeLevel.get();
    ASSERT_GE(level->m_listStepData.size(), 2u);
    ShiftScene::EntryScene(level->GetSceneType());
    ExpectOneLift(level->GetSceneType());

    // Out through the door to the next step's scene, as its trigger leaves.
    const std::string next = level->m_listStepData[1]->m_strSceneName;
    const EuScene target = BaseLevel::GetSceneTypeFromName(next);
    const ShiftSceneTrigger* door = nullptr;
    for (const auto& trigger : SceneEntryMgr::GetInstance()->_listSceneTrigger)
        if (trigger.Get() && trigger->m_euTargetSceneType == target) door = trigger.Get();
    ASSERT_NE(door, nullptr) << "no door to " << next;
    level->ShiftScene(target, door->m_iTargetDoorID);
    ShiftScene::EntryScene(target);
    ExpectOneLift(target);
}

}  // namespace
