// The camera object of every level scene: the rig on the main camera, and from behind the player
// standing at the scene's born point the player is in frame; in the archives, at each cabinet too.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "CameraFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MotionBlur.h"
#include "levels/world/BaseDoor.h"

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

// The archives' room doors never close once open, and the camera keeps the yaw it had in the
// corridor: a player who walked into a room from either end of it and stopped at a cabinet's zone (or
// half a metre short of its middle, where a walk there ends) is seen past the open leaf.
TEST_F(CameraTest, InTheArchivesTheCameraSeesThePlayerAtEachCabinetPastTheOpenDoor) {
    LoadScene("ArchivesScene");
    engine::GameObject* main = Find("Main Camera");
    ASSERT_NE(main, nullptr);
    rig = main->GetComponent<CameraFollow>();
    ASSERT_NE(rig, nullptr);
    for (int id = 2; id <= 9; ++id) {
        engine::GameObject* hinge = Find("RoomDoor" + std::to_string(id) + "/Hinge");
        ASSERT_NE(hinge, nullptr) << id;
        hinge->GetComponent<BaseDoor>()->OpenDoor(false);
    }
    player = MakePlayer({-14, 0, 0});
    Frames(2);
    Seconds(1.5f);
    engine::RaycastHit hit;
    for (int id = 1; id <= 8; ++id) {
        engine::GameObject* cabinet = Find("Cabinet" + std::to_string(id));
        ASSERT_NE(cabinet, nullptr) << id;
        const auto* zone = cabinet->GetComponent<engine::Collider>();
        ASSERT_NE(zone, nullptr);
        Vector3 middle = cabinet->transform()->TransformPoint(zone->center());
        middle.y = 0;
        const Vector3 out = cabinet->transform()->right();
        for (int yaw : {90, 270})
            for (float shortBy : {0.0f, 0.5f}) {
                SCOPED_TRACE("cabinet " + std::to_string(id) + " from yaw " + std::to_string(yaw) +
                             (shortBy > 0 ? ", short of the middle" : ""));
                player->transform()->SetPosition(middle + out * shortBy);
                player->transform()->SetRotation(engine::Quaternion::Euler(0, static_cast<float>(yaw), 0));
                rig->ShiftToPlayerBack();
                Seconds(1);
                const Vector3 from = Cam()->position();
                const Vector3 right = Cam()->right();
                for (const auto& [up, side] :
                     {std::pair{1.8f, 0.0f}, {1.8f, -0.3f}, {1.8f, 0.3f}, {1.2f, -0.35f}, {1.2f, 0.35f}}) {
                    const Vector3 to = player->transform()->position() + Vector3(0, up, 0) + right * side;
                    EXPECT_FALSE(engine::Physics::Linecast(from, to, hit,
                                                           CommonData::g_layerNoNpcAndCharacter,
                                                           engine::QueryTriggerInteraction::Ignore))
                        << hit.transform()->gameObject()->name() << " hides him at " << up << " m, " << side
                        << " m aside";
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelCameraTest,
                         ::testing::Values("DormitoryScene", "OutdoorScene", "WareHouseScene",
                                           "AntechamberScene", "OfficeHall", "ArchivesScene", "cj_zouLang01",
                                           "cj_zouLang02", "cj_zouLang03", "cj_zouLang04", "cj_zouLang05"));

}  // namespace
