// The camera object of every level scene: the rig on the main camera, and from behind the player
// standing at the scene's born point the player is in frame.
#include <gtest/gtest.h>

#include <string>

#include "CameraFixture.h"
#include "engine/render/MotionBlur.h"

using engine::Vector3;

namespace {

class LevelCameraTest : public CameraTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelCameraTest, FollowsThePlayerFromBehindWithThePlayerInFrame) {
    LoadScene(GetParam());
    engine::GameObject* main = Find("Main Camera");
    ASSERT_NE(main, nullptr);
    rig = main->GetComponent<CameraFollow>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(CameraFollow::GetInstance(), rig);
    ASSERT_NE(main->GetComponent<ThirdPersonFollow>(), nullptr);
    ASSERT_NE(main->GetComponent<engine::MotionBlur>(), nullptr);
    EXPECT_FALSE(main->GetComponent<engine::MotionBlur>()->enabled());
    engine::Camera* child = rig->GetChildCamera();
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child->cullingMask() & (1 << 21), 0);
    EXPECT_FALSE(child->enabled());
    EXPECT_EQ(main->GetComponent<engine::Camera>()->cullingMask() & (1 << 21), 0);

    engine::GameObject* born = Find("BornPoint1");
    ASSERT_NE(born, nullptr);
    // Facing into the level, towards its first NPC spawn point, as a level's start pose does.
    player = MakePlayer(born->transform()->position());
    engine::GameObject* spawn = Find("NPCSpawnPoint1");
    ASSERT_NE(spawn, nullptr);
    Vector3 ahead = spawn->transform()->position() - player->transform()->position();
    ahead.y = 0;
    player->transform()->SetForward(ahead);
    orbit = rig->GetThirdPersonFollow();
    Frames(2);
    rig->ShiftToPlayerBack();
    Seconds(3);
    engine::Camera* cam = main->GetComponent<engine::Camera>();
    for (float height : {0.2f, 1.0f, 1.7f}) {
        const Vector3 v = cam->WorldToViewportPoint(player->transform()->position() + Vector3(0, height, 0));
        EXPECT_GT(v.z, 0.3f) << height;
        EXPECT_GT(v.x, 0.2f) << height;
        EXPECT_LT(v.x, 0.8f) << height;
        EXPECT_GT(v.y, 0) << height;
        EXPECT_LT(v.y, 1) << height;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelCameraTest,
                         ::testing::Values("DormitoryScene", "OutdoorScene", "WareHouseScene",
                                           "AntechamberScene", "OfficeHall", "ArchivesScene", "cj_zouLang01",
                                           "cj_zouLang02", "cj_zouLang03", "cj_zouLang04", "cj_zouLang05"));

}  // namespace
