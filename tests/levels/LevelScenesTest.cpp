// The shipped level scenes: each loads with its start-up object and spawn points, builds a
// navigation mesh on which its born point reaches every door trigger, and puts walls and fences on
// the layers the sight and placement rays expect.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/common/Layer.h"
#include "foundation/flow/SceneInfo.h"
#include "foundation/flow/StartUpScene.h"
#include "levels/world/BaseDoor.h"
#include "levels/world/SceneDoorTargets.h"
#include "levels/world/SceneEntryMgr.h"
#include "levels/world/ShiftSceneTrigger.h"
#include "support/GameFixture.h"

namespace {

const std::vector<std::string> kLevelScenes = {
    "DormitoryScene", "OutdoorScene", "WareHouseScene", "AntechamberScene", "OfficeHall",  "ArchivesScene",
    "cj_zouLang01",   "cj_zouLang02", "cj_zouLang03",   "cj_zouLang04",     "cj_zouLang05"};

class LevelScenesTest : public GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelScenesTest, LoadsCleanlyAndItsBornPointReachesEveryDoorTrigger) {
    engine::LogCapture log;
    LoadScene(GetParam());
    for (const auto& [level, line] : log.Lines()) EXPECT_NE(level, engine::LogLevel::Error) << line;

    engine::GameObject* parent = Find("SceneParent");
    ASSERT_NE(parent, nullptr);
    EXPECT_FALSE(parent->GetComponent<StartUpScene>()->m_listNPCSpawnPoint.empty());
    engine::Transform* born = parent->transform()->Find("BornPoint1");
    ASSERT_NE(born, nullptr);

    ASSERT_TRUE(engine::NavMesh::isBuilt());
    engine::NavMeshHit start;
    ASSERT_TRUE(engine::NavMesh::SamplePosition(born->position(), start, 1.0f)) << "born point off the mesh";
    SceneEntryMgr* entry = SceneEntryMgr::GetInstance();
    ASSERT_NE(entry, nullptr);
    int leading = 0;
    for (size_t i = 0; i < entry->_listSceneTrigger.size(); ++i) {
        ShiftSceneTrigger* trigger = entry->_listSceneTrigger[i].Get();
        ASSERT_NE(trigger, nullptr) << "door " << i + 1;
        EXPECT_EQ(trigger->m_iDoorId, static_cast<int>(i) + 1);
        ASSERT_NE(trigger->_OpenDoor.Get(), nullptr) << "door " << i + 1 << " has no door";
        if (trigger->m_euTargetSceneType == EuScene::eu_default) continue;
        ++leading;
        std::string door = trigger->transform()->parent()->gameObject()->name();
        engine::NavMeshHit end;
        ASSERT_TRUE(engine::NavMesh::SamplePosition(trigger->transform()->position(), end, 1.5f)) << door;
        engine::NavMeshPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(start.position, end.position, path)) << door;
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << door;
    }
    EXPECT_GE(leading, 1) << "no door leads out";

    // The level check, which reads the scene's file without building it, finds the doors leading where
    // the built triggers do.
    std::vector<std::pair<int, EuScene>> built, read;
    for (size_t i = 0; i < entry->_listSceneTrigger.size(); ++i)
        built.emplace_back(static_cast<int>(i) + 1, entry->_listSceneTrigger[i]->m_euTargetSceneType);
    if (ShiftSceneTrigger* mirror = entry->_playgroundRepeatDoor2.Get())
        built.emplace_back(2, mirror->m_euTargetSceneType);
    EuScene scene = EuScene::eu_default;
    for (int s = 0; s < static_cast<int>(EuScene::eu_default); ++s)
        if (const char* name = SceneInfo::GetSceneName(static_cast<EuScene>(s)); name && name == GetParam())
            scene = static_cast<EuScene>(s);
    for (const SceneDoorTarget& door : SceneDoorTargets(scene))
        read.emplace_back(door.m_iDoorId, door.m_euTargetScene);
    EXPECT_EQ(read, built);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelScenesTest, ::testing::ValuesIn(kLevelScenes),
                         [](const auto& info) { return info.param; });

class LevelSideRoomsTest : public GameTest {};

// The rooms off the corridors and halls and the dormitory's cells have their ways in clear of the
// furniture: a walker from the born point reaches the middle of each.
TEST_F(LevelSideRoomsTest, EverySideRoomIsReachableFromTheBornPoint) {
    struct Case {
        const char* scene;
        const char* room;
        engine::Vector3 inside;
    };
    const Case cases[] = {
        {"cj_zouLang01", "showers", {-4.5f, 0, -4}},
        {"cj_zouLang04", "staff room", {5, 0, 3.5f}},
        {"cj_zouLang05", "guard post", {-4, 0, 5}},
        {"WareHouseScene", "store-keeper's office", {11, 0, 8}},
        {"WareHouseScene", "front of the office cabinet", {9.6f, 0, 9}},
        {"DormitoryScene", "guard post", {-17, 0, -1}},
    };
    std::vector<Case> rooms(std::begin(cases), std::end(cases));
    // The fourteen open cells along the dormitory's walk, laundry and bins standing clear of them.
    for (int i = 0; i < 7; ++i)
        for (float z : {5.0f, -5.0f}) rooms.push_back({"DormitoryScene", "a cell", {-12.0f + 4 * i, 0, z}});
    for (const Case& c : rooms) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.room + " at " + std::to_string(c.inside.x) + ", " +
                     std::to_string(c.inside.z));
        LoadScene(c.scene);
        ASSERT_TRUE(engine::NavMesh::isBuilt());
        engine::Transform* born = Find("SceneParent")->transform()->Find("BornPoint1");
        ASSERT_NE(born, nullptr);
        engine::NavMeshHit start, end;
        ASSERT_TRUE(engine::NavMesh::SamplePosition(born->position(), start, 1.0f));
        ASSERT_TRUE(engine::NavMesh::SamplePosition(c.inside, end, 0.5f)) << "no floor there";
        engine::NavMeshPath path;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(start.position, end.position, path));
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
    }
}

class LevelSceneLayersTest : public GameTest {};

// Sight rays use the solid layer only: cell bars and yard fences let them through, walls do not.
TEST_F(LevelSceneLayersTest, BarsAndFencesAreSeeThroughAndWallsAreSolid) {
    struct Case {
        const char* scene;
        engine::Vector3 from, to;
        int seeThroughLayer;  // 0: a solid wall lies between
    };
    const Case cases[] = {
        {"DormitoryScene", {-5, 1.5f, 0}, {-5, 1.5f, 5}, Layer::TRANSPARENT_FENCE},  // into a cell
        {"OutdoorScene",
         {-12, 1.5f, 2},
         {-4, 1.5f, 2},
         Layer::SPORTSFACILITY_TRANSPANRENTFENCE},  // the court, beside its hoop
        {"AntechamberScene", {6, 1.2f, 0}, {6, 1.2f, -6}, Layer::TRANSPARENT_FENCE},  // visiting booth
        {"DormitoryScene", {-12, 1.5f, 5}, {-8, 1.5f, 5}, 0},                         // cell to cell
        {"ArchivesScene", {0, 1.5f, 0}, {0, 1.5f, 6}, 0},                             // into a room
        // Out through a closed door, in line with its jamb: the leaf fills its frame.
        {"ArchivesScene", {-15, 1.9f, -0.79f}, {-18, 2.5f, -0.79f}, 0},
        {"ArchivesScene", {-15, 1.9f, 0.79f}, {-18, 2.5f, 0.79f}, 0},
    };
    for (const Case& c : cases) {
        LoadScene(c.scene, 1);
        engine::RaycastHit hit;
        bool blocked = engine::Physics::Linecast(c.from, c.to, hit, 1 << Layer::NO_TRANSPARENT_COLLIDER,
                                                 engine::QueryTriggerInteraction::Ignore);
        if (c.seeThroughLayer) {
            EXPECT_FALSE(blocked) << c.scene << " "
                                  << (hit.collider ? hit.collider->gameObject()->name() : "");
            EXPECT_TRUE(engine::Physics::Linecast(c.from, c.to, hit, 1 << c.seeThroughLayer,
                                                  engine::QueryTriggerInteraction::Ignore))
                << c.scene << ": no fence on layer " << c.seeThroughLayer;
        } else {
            EXPECT_TRUE(blocked) << c.scene;
        }
    }
}

// The fixtures and pick-ups the levels make by path load without a complaint.
TEST_F(LevelSceneLayersTest, TheWorldTemplatesLoadCleanly) {
    engine::LogCapture log;
    for (const char* path :
         {"Prop/Brake", "Prop/Monitor", "Prop/Magazine", "Model/DropKey", "Model/DropDollar",
          "Model/DropDiamond", "Model/DropHealPack", "Model/DropMedkit", "Model/DropAccessCard",
          "Model/DropMapPaper", "Model/DropBulletBox", "Model/DropHonor", "Model/DropEquipParent",
          "Partical/EffectGlow"})
        EXPECT_NE(engine::Instantiate(path), nullptr) << path;
    Frames(2);
    for (const auto& [level, line] : log.Lines()) EXPECT_NE(level, engine::LogLevel::Error) << line;
}

TEST_F(LevelSceneLayersTest, TheArchivesCarryTheirTwoClosedSwitches) {
    LoadScene("ArchivesScene", 1);
    EXPECT_NE(Find("cj_Archives_170512(Clone)/Prop_Switch_001_close"), nullptr);
    EXPECT_NE(Find("cj_Archives_170512(Clone)/Prop_Switch_002_close"), nullptr);
}

}  // namespace
