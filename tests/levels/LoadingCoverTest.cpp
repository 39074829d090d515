// A level's scene loads, read between frames, where a front end draws: the loading cover lifts once
// and stays lifted, and every picture of the new scene is seen from behind the player, never from
// where the scene file left its camera.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Probes.h"
#include "engine/render/Camera.h"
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

using engine::Vector3;

class LoadingCoverTest : public GameTest {
  protected:
    static std::string Cover() { return engine::Probes::Read("loading").value_or("none"); }

    // Plays a scene load through, frame by frame, until the level runs in `scene` and its cover has
    // been down for a second; `drawn` sees each frame the new scene is up after.
    static void PlayLoad(EuScene scene, const std::function<void(int frame)>& drawn) {
        const std::string name = SceneInfo::GetSceneName(scene);
        bool covered = false, lifted = false;
        int liftedFrames = 0;
        for (int frame = 0; frame < 600 && liftedFrames < 60; ++frame) {
            Frame();
            if (SceneName() == name) drawn(frame);
            const bool shown = Cover() == "shown";
            covered = covered || shown;
            lifted = covered && !shown;
            if (lifted) ++liftedFrames;
        }
        EXPECT_TRUE(lifted) << "the cover never lifted";
        EXPECT_EQ(SceneName(), name);
        ASSERT_NE(GameMgr::GetInstance(), nullptr);
        EXPECT_EQ(GameMgr::GetInstance()->m_euGameState, EuGameState::eu_running);
    }

    // Every read after the cover first lifts finds it still down.
    static void ExpectOneLift(EuScene scene) {
        bool lifted = false, failed = false;
        PlayLoad(scene, [&](int frame) {
            const bool shown = Cover() == "shown";
            if (shown && lifted && !failed) {
                ADD_FAILURE() << "the cover came back on frame " << frame << " in " << SceneName();
                failed = true;
            }
            lifted = lifted || !shown;
        });
    }

    // Empty when the picture is the rig's camera trailing the player, looking at his head along
    // the way he faces; else what it is instead.
    static std::string ViewFault() {
        CameraFollow* rig = CameraFollow::GetInstance();
        PlayerMgr* player = PlayerMgr::GetInstance();
        if (!rig || !player) return "no camera rig or no player";
        const engine::Camera* camera = rig->GetComponent<engine::Camera>();
        const ThirdPersonFollow* orbit = rig->GetThirdPersonFollow();
        if (!camera || !camera->isActiveAndEnabled() || !orbit) return "the rig's camera is off";
        if (std::string(rig->CurrentDriver()) != "orbit")
            return std::string("driven by ") + rig->CurrentDriver();
        const engine::Transform* eye = camera->transform();
        const Vector3 head = player->transform()->position() + orbit->headOffset;
        const Vector3 look = eye->forward();
        const Vector3 toHead = head - eye->position();
        const float along = Vector3::Dot(toHead, look);
        const float aside = (toHead - look * along).magnitude();
        Vector3 flatLook(look.x, 0, look.z), facing = player->transform()->forward();
        facing.y = 0;
        const float turn = Vector3::Angle(flatLook, facing);
        if (along > 0 && along <= orbit->maxDistance + 0.5f && aside < 0.05f && turn < 10) return "";
        char text[160];
        std::snprintf(
            text, sizeof text,
            "camera at (%.1f, %.1f, %.1f), %.2f m ahead and %.2f m beside his head, %.0f deg off his "
            "facing",
            static_cast<double>(eye->position().x), static_cast<double>(eye->position().y),
            static_cast<double>(eye->position().z), static_cast<double>(along), static_cast<double>(aside),
            static_cast<double>(turn));
        return text;
    }

    // Every frame drawn in `scene` while its cover is up, and a few after, shows it from behind the
    // player (he stands still meanwhile).
    static void ExpectSeenFromBehind(EuScene scene) {
        bool failed = false;
        int after = 0;
        PlayLoad(scene, [&](int frame) {
            if (Cover() != "shown" && ++after > 10) return;
            const std::string fault = ViewFault();
            if (fault.empty() || failed) return;
            ADD_FAILURE() << "frame " << frame << " in " << SceneName() << ": " << fault;
            failed = true;
        });
    }

    // The level `index` (from 0) entered from its first scene, then out through the door to its
    // second step's scene as that door's trigger leaves; `play` runs each load.
    void EnterAndTakeTheFirstDoor(int index, const std::function<void(EuScene)>& play) {
        GameDataMgr* data = GameDataMgr::GetInstance();
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        data->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(index);
        NormalModeLevel* level = data->m_oNormalModeLevel.get();
        ASSERT_GE(level->m_listStepData.size(), 2u);
        ShiftScene::EntryScene(level->GetSceneType());
        play(level->GetSceneType());

        const std::string next = level->m_listStepData[1]->m_strSceneName;
        const EuScene target = BaseLevel::GetSceneTypeFromName(next);
        const ShiftSceneTrigger* door = nullptr;
        for (const auto& trigger : SceneEntryMgr::GetInstance()->_listSceneTrigger)
            if (trigger.Get() && trigger->m_euTargetSceneType == target) door = trigger.Get();
        ASSERT_NE(door, nullptr) << "no door to " << next;
        level->ShiftScene(target, door->m_iTargetDoorID);
        ShiftScene::EntryScene(target);
        play(target);
    }
};

TEST_F(LoadingCoverTest, LiftsOnceAtALevelsEntryAndAtEachDoorBetweenSteps) {
    UseSavedProgress();
    EnterAndTakeTheFirstDoor(1, &ExpectOneLift);  // story level 2: the hallway, then the office
}

// Between two steps the cover is only a dim, so a picture from the scene's own camera would show.
TEST_F(LoadingCoverTest, EveryPictureAfterALoadIsSeenFromBehindThePlayer) {
    UseSavedProgress();
    for (int index : {1, 10}) {  // story levels 2 (hallway to office) and 11 (archives to hallway)
        SCOPED_TRACE("story level " + std::to_string(index + 1));
        EnterAndTakeTheFirstDoor(index, &ExpectSeenFromBehind);
    }
}

}  // namespace
