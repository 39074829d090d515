// Door triggers in the shipped scenes: walking up offers the action, locks ask for their tool with
// the refusal texts, the unlock and leave sequences carry the player's health into the next scene,
// doors that lead nowhere give control back, and the inner doors open for NPCs and close behind them.
#include <memory>

#include "WorldFixture.h"
#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/SceneDoorData.h"
#include "levels/SurviveModeLevel.h"
#include "levels/world/BaseDoor.h"
#include "levels/world/Cabinet.h"
#include "levels/world/DoorTrigger.h"
#include "levels/world/SceneEntryMgr.h"
#include "levels/world/ShiftSceneTrigger.h"

namespace {

// cj_zouLang01: door 1 (double) leads to the dormitory's door 1, its trigger at (-14.7, 1, 0).
const engine::Vector3 kHallDoor1{-14.7f, 0, 0};
const engine::Vector3 kHallMiddle{-8, 0, 0};

class SceneTriggersTest : public WorldTest {
  protected:
    void Story() {
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
    }
    void Survival() {
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
        GameDataMgr::GetInstance()->m_oSurviveModeLevel = std::make_unique<SurviveModeLevel>(0, 1);
    }
    static NormalModeLevel* Level() { return GameDataMgr::GetInstance()->m_oNormalModeLevel.get(); }
    static ShiftSceneTrigger* Door(int id) { return SceneEntryMgr::GetInstance()->GetDoorTriggerByID(id); }
    bool PlayerControllerOn() const { return player->GetComponent<engine::Collider>()->enabled(); }
};

TEST_F(SceneTriggersTest, ADirectDoorOffersItsActionAndLeadsOnWithTheHealthCarried) {
    struct Case {
        engine::Vector3 trigger;
        int door;
        float before, after;  // seconds from the press: still here, gone
        EuScene target;
        int targetDoor;
        EuAudioType sound;
    };
    // A double door takes 1 s of opening, 0.5 s and 1.4 s of walking in; a single door 0.2 s and 2 s.
    const Case cases[] = {
        {kHallDoor1, 1, 2.8f, 3.0f, EuScene::eu_dormitory, 1, EuAudioType::eu_door2},
        {{10, 0, 8.7f}, 2, 2.1f, 2.3f, EuScene::eu_outdoor, 1, EuAudioType::eu_door1},
    };
    for (const Case& c : cases) {
        Story();
        EnterScene("cj_zouLang01", kHallMiddle);
        EXPECT_FALSE(hud->IsActionOffered());
        WalkPlayer(c.trigger);
        ASSERT_TRUE(Offered(EuActionType::eu_act_opendoor)) << c.door;
        WalkPlayer(kHallMiddle);
        EXPECT_FALSE(hud->IsActionOffered()) << "leaving the trigger withdraws the button";
        WalkPlayer(c.trigger);
        ASSERT_TRUE(Offered(EuActionType::eu_act_opendoor));

        hud->ClickActionBtn();
        EXPECT_FALSE(PlayerControllerOn());
        Seconds(c.before);
        EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_default) << c.door;
        EXPECT_TRUE(Door(c.door)->_OpenDoor.Get()->IsAlreadyOpenDoor());
        EXPECT_EQ(ear->Count(c.sound), 1);
        Seconds(c.after - c.before);
        EXPECT_EQ(LoadedScene::g_euCurScene, c.target) << c.door;
        EXPECT_FLOAT_EQ(Level()->m_fPlayerHp, 80);
        EXPECT_EQ(Level()->GetSceneType(), c.target);
        EXPECT_EQ(Level()->m_iTargetDoorID, c.targetDoor);
        LoadedScene::g_euCurScene = EuScene::eu_default;
    }
}

TEST_F(SceneTriggersTest, ALockedDoorWantsItsToolInAStoryLevelAndStaysUnlockedOnceOpened) {
    struct Case {
        EuDoorType lock;
        EuActionType action;
        int NormalModeLevel::*count;
        const char* refusal;
    };
    const Case cases[] = {
        {EuDoorType::eu_open_by_key, EuActionType::eu_act_use_key, &NormalModeLevel::m_iKeyCount,
         "Sorry, Need a key to open the door!"},
        {EuDoorType::eu_open_by_card, EuActionType::eu_act_use_card, &NormalModeLevel::m_iAccessCardCount,
         "Sorry, Need an access-card to open the door!"},
        {EuDoorType::eu_open_by_mappaper, EuActionType::eu_act_use_mappaper,
         &NormalModeLevel::m_iMapPaperCount, "Sorry, Need a mappater to open the door!"},
    };
    for (const Case& c : cases) {
        Story();
        EnterScene("cj_zouLang01", kHallMiddle);
        Door(1)->m_euDoorType = c.lock;
        WalkPlayer(kHallDoor1);
        ASSERT_TRUE(Offered(c.action)) << c.refusal;
        Press();
        EXPECT_EQ(hud->GetErrorMessageHint(), c.refusal);
        EXPECT_FALSE(hud->IsActionOffered()) << "the used button stays away until the player comes back";
        Seconds(2.1f);
        EXPECT_EQ(hud->GetErrorMessageHint(), "") << "the message shows for 2 s";
        EXPECT_EQ(Door(1)->m_euDoorType, c.lock);
        EXPECT_FALSE(Door(1)->_OpenDoor.Get()->IsAlreadyOpenDoor());

        Level()->*c.count = 1;
        WalkPlayer(kHallMiddle);
        WalkPlayer(kHallDoor1);
        ASSERT_TRUE(Offered(c.action));
        Press();
        EXPECT_EQ(Level()->*c.count, 0);
        Seconds(0.5f);
        EXPECT_EQ(Door(1)->m_euDoorType, EuDoorType::eu_direct_open);
        const SceneDoorData* record = Level()->GetDoorData(1);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_euOpenType, EuDoorType::eu_direct_open);
        EXPECT_EQ(record->m_euDoorState, EuSceneDoorState::eu_can_use_defalut_close);
        Seconds(3.0f);
        EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_dormitory) << c.refusal;
    }
}

TEST_F(SceneTriggersTest, InSurvivalALockedDoorOpensWithoutItsTool) {
    Survival();
    EnterScene("cj_zouLang01", kHallMiddle);
    Door(1)->m_euDoorType = EuDoorType::eu_open_by_key;
    WalkPlayer(kHallDoor1);
    ASSERT_TRUE(Offered(EuActionType::eu_act_use_key));
    Press();
    EXPECT_EQ(hud->GetErrorMessageHint(), "");
    Seconds(3.5f);
    EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_dormitory);
    EXPECT_FLOAT_EQ(GameDataMgr::GetInstance()->m_oSurviveModeLevel->m_fPlayerHp, 80);
}

// The task's callback stays with the door and runs at each opening, and a door that leads nowhere
// hands control back in any mode.
TEST_F(SceneTriggersTest, ADoorOpenedInPlaceRunsItsCallbackAtEachOpeningAndGivesControlBack) {
    for (bool story : {true, false}) {
        story ? Story() : Survival();
        EnterScene("DormitoryScene", {-12, 0, -1});  // the corridor in front of the player's cell
        ShiftSceneTrigger* cell = Door(3);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->m_euTargetSceneType, EuScene::eu_default);
        // Whatever the level's door record made of it: a plain door, closed.
        cell->m_euDoorType = EuDoorType::eu_direct_open;
        cell->_OpenDoor.Get()->CloseDoor(false);
        Seconds(1.0f);
        int calls = 0;
        cell->OpenDoorNotLeaveScene(
            true, [&calls] { ++calls; }, false);
        Seconds(1.6f);  // a sliding door: 1 s for the player's two-handed push, 0.5 s to slide
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(cell->_OpenDoor.Get()->IsAlreadyOpenDoor());
        EXPECT_TRUE(PlayerControllerOn()) << (story ? "story" : "survival");
        EXPECT_EQ(SceneName(), "DormitoryScene");

        // Closed again and opened once more through this trigger: the callback stays and runs again.
        EXPECT_TRUE(cell->ActAfterOpenDoor);
        cell->_OpenDoor.Get()->CloseDoor(false);
        Seconds(1.0f);
        cell->m_bActiveOpenBtn = true;  // the player's press on the offered button
        cell->ExecuteOpenDoorSequence();
        Seconds(1.6f);
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(cell->_OpenDoor.Get()->IsAlreadyOpenDoor());
    }
}

// Walking through a door, the camera swings round behind the player as he faces the door, whichever
// way it looked before: through a door that leads on, and through an inner door a task sends him.
TEST_F(SceneTriggersTest, WalkingThroughADoorTurnsTheCameraBehindThePlayer) {
    struct Case {
        const char* scene;
        engine::Vector3 from;
        int door;
        bool press;  // the player presses the action; else a door task walks him in
    };
    const Case cases[] = {
        {"cj_zouLang01", kHallMiddle, 1, true},
        {"DormitoryScene", {-9, 0, 0}, 2, false},  // the guard post's inner door
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Story();
        EnterScene(c.scene, c.from);
        ASSERT_NE(CameraFollow::GetInstance(), nullptr);
        ThirdPersonFollow* orbit = CameraFollow::GetInstance()->GetThirdPersonFollow();
        ASSERT_NE(orbit, nullptr);
        ShiftSceneTrigger* trigger = Door(c.door);
        ASSERT_NE(trigger, nullptr);
        ASSERT_EQ(dynamic_cast<DoorTrigger*>(trigger) == nullptr, c.press);
        if (c.press) {
            WalkPlayer(trigger->transform()->position() - engine::Vector3(0, 1, 0));
            ASSERT_TRUE(Offered(EuActionType::eu_act_opendoor));
        }
        orbit->SetIdealYaw(player->transform()->eulerAngles().y + 150);
        Frames(2);
        if (c.press)
            hud->ClickActionBtn();
        else
            trigger->OpenDoorNotLeaveScene(true, nullptr, true);
        Frames(3);
        const float facing = player->transform()->eulerAngles().y;
        EXPECT_NEAR(engine::Mathf::DeltaAngle(orbit->GetIdealYaw(), facing), 0, 1) << "facing " << facing;
        LoadedScene::g_euCurScene = EuScene::eu_default;
    }
}

TEST_F(SceneTriggersTest, AnInnerDoorOpensForAnNpcAndClosesTwoSecondsAfterItLeft) {
    Survival();
    EnterScene("DormitoryScene", {0, 0, 0});
    BaseDoor* door = Door(2)->_OpenDoor.Get();  // the guard post, trigger at (-12.7, 1, 0)
    engine::GameObject* guard = MakeBody("Guard", {-9, 0, 0});
    Frames(2);
    Walk(guard, {-12.7f, 0, 0});
    EXPECT_FALSE(hud->IsActionOffered()) << "an NPC gets no button";
    Seconds(1.5f);
    EXPECT_TRUE(door->IsAlreadyOpenDoor());
    Walk(guard, {-9, 0, 0});
    Seconds(1.5f);
    Walk(guard, {-12.7f, 0, 0});  // back in time: the close is called off
    Walk(guard, {-9, 0, 0});
    Seconds(1.8f);
    EXPECT_TRUE(door->IsAlreadyOpenDoor());
    Seconds(1.2f);
    EXPECT_FALSE(door->IsAlreadyOpenDoor());
}

// A leaf left across a corridor parts a fight and stops a walk, and the archive rooms' doors never
// close again: whoever walks up pushes the door away from him, whichever way its frame is turned, and
// one passing along the archives' corridor, across the zone's middle, leaves it in its room.
TEST_F(SceneTriggersTest, AnInnerDoorSwingsAwayFromWhoeverWalksUp) {
    struct Case {
        const char* scene;
        int door;
        engine::Vector3 from, to;  // the walk up: from outside the door's zone to inside it
    };
    const Case cases[] = {
        {"ArchivesScene", 5, {-1.2f, 0, 1.5f}, {-1.2f, 0, -0.5f}},   // a south room, from across the corridor
        {"ArchivesScene", 5, {-4.5f, 0, -1.0f}, {-2.6f, 0, -1.0f}},  // the same, along the wall
        {"ArchivesScene", 5, {-4.5f, 0, -0.4f}, {-2.6f, 0, -0.4f}},  // along the corridor's middle
        {"ArchivesScene", 4, {-1.2f, 0, -1.5f}, {-1.2f, 0, 0.5f}},   // a north room
        {"DormitoryScene", 2, {-9, 0, 0.5f}, {-12.3f, 0, 0.5f}},     // the guard post, from the walk
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " door " + std::to_string(c.door));
        Survival();
        EnterScene(c.scene, {0, 0, 9});
        BaseDoor* door = Door(c.door)->_OpenDoor.Get();
        engine::GameObject* walker = MakeBody("Guard", c.from);
        Frames(2);
        Walk(walker, c.to);
        Seconds(1.5f);
        ASSERT_TRUE(door->IsAlreadyOpenDoor());
        // The leaf's middle and the walker stand on opposite sides of the doorway.
        engine::Transform* frame = door->transform()->parent();
        const engine::Vector3 across = frame->forward();
        const engine::Vector3 leaf = door->transform()->TransformPoint({0.8f, 1, 0});
        const float leafSide = engine::Vector3::Dot(leaf - frame->position(), across);
        const float walkerSide = engine::Vector3::Dot(c.to - frame->position(), across);
        EXPECT_LT(leafSide * walkerSide, 0) << "the leaf swung towards the walker";
        EXPECT_GT(std::abs(leafSide), 0.6f) << "the leaf stands half open";
    }
}

TEST_F(SceneTriggersTest, InnerDoorsIgnoreTheFirstSecondOfTheGame) {
    LoadScene("DormitoryScene");
    BaseDoor* door = Door(2)->_OpenDoor.Get();
    engine::GameObject* guard = MakeBody("Guard", {-12.7f, 0, 0});
    Seconds(0.5f);
    EXPECT_LT(engine::Time::time(), 1.0f);
    Seconds(1.0f);
    EXPECT_FALSE(door->IsAlreadyOpenDoor()) << "an entry in the first second opened the door";
    Walk(guard, {-9, 0, 0});
    Walk(guard, {-12.7f, 0, 0});
    Seconds(1.0f);
    EXPECT_TRUE(door->IsAlreadyOpenDoor());
}

TEST_F(SceneTriggersTest, TheRegistryAppliesDoorRecordsAndPlacesTheArrivingPlayer) {
    Survival();
    EnterScene("OutdoorScene", {0, 0, -10});
    SceneEntryMgr* entry = SceneEntryMgr::GetInstance();
    ASSERT_NE(entry, nullptr);
    struct Case {
        EuSceneDoorState state;
        bool usable, open;
    };
    const Case cases[] = {{EuSceneDoorState::eu_not_use_default_close, false, false},
                          {EuSceneDoorState::eu_can_use_defalut_close, true, false},
                          {EuSceneDoorState::eu_not_use_default_open, false, true},
                          {EuSceneDoorState::eu_can_use_default_open, true, true}};
    for (const Case& c : cases) {
        for (int id : {1, 3}) {
            ShiftSceneTrigger* t = Door(id);
            t->_OpenDoor.Get()->CloseDoor(false);
        }
        Seconds(1.0f);
        SceneDoorData record;
        record.m_iFromDoorId = 2;
        record.m_euTargetScene = EuScene::eu_warehouse;
        record.m_iToDoorId = 1;
        record.m_euOpenType = EuDoorType::eu_open_by_card;
        record.m_euDoorState = c.state;
        entry->SetDoorData(&record);
        Seconds(1.0f);
        for (ShiftSceneTrigger* t : {Door(2), entry->_playgroundRepeatDoor2.Get()}) {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->m_iDoorId, 2);
            EXPECT_EQ(t->m_euDoorType, EuDoorType::eu_open_by_card);
            EXPECT_EQ(t->GetComponent<engine::Collider>()->enabled(), c.usable) << static_cast<int>(c.state);
            EXPECT_EQ(t->_OpenDoor.Get()->IsAlreadyOpenDoor(), c.open) << static_cast<int>(c.state);
        }
        if (c.open) {
            Door(2)->_OpenDoor.Get()->CloseDoor(false);
            entry->_playgroundRepeatDoor2.Get()->_OpenDoor.Get()->CloseDoor(false);
        }
    }
    EXPECT_TRUE(ear->heard.empty()) << "doors opened at scene start sounded";

    SceneDoorData unknown;
    unknown.m_iFromDoorId = 9;
    entry->SetDoorData(&unknown);  // no such door: ignored
    entry->SetDoorData(nullptr);
    EXPECT_EQ(entry->GetDoorTriggerByID(0), nullptr);
    EXPECT_EQ(entry->GetDoorTriggerByID(4), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(entry->GetCabinetById(0), nullptr);
    EXPECT_TRUE(log.Contains("INVALID CABINET ID 0"));
    entry->SetPlayerTransform(7, player->transform());
    EXPECT_TRUE(log.Contains("NOT FIND ID 7"));

    // Door 1 is in the west wall: the player arrives one unit into the yard, facing away from it.
    entry->SetPlayerTransform(1, player->transform());
    engine::Vector3 at = player->transform()->position();
    EXPECT_NEAR(at.x, Door(1)->transform()->position().x + 1, 0.05f);
    EXPECT_NEAR(at.z, 0, 0.05f);
    EXPECT_GT(player->transform()->forward().x, 0.99f);
}

}  // namespace
