// The fixtures in the shipped scenes: a cabinet searched once its task asks, a brake box that offers
// its mini-game when armed, a camera whose fan catches the player once on his floor, a console that
// opens its door once, and a magazine that spins.
#include <cmath>

#include "WorldFixture.h"
#include "characters/effects/DrawSector.h"
#include "engine/anim/Animation.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "levels/GameMgr.h"
#include "levels/world/Cabinet.h"
#include "levels/world/Console.h"
#include "levels/world/ElectricBrake.h"
#include "levels/world/MonitorMoveAnim.h"
#include "levels/world/OpenCloseDoor.h"
#include "levels/world/SceneEntryMgr.h"
#include "npc/mission/MissionState.h"

namespace {

class FixturesTest : public WorldTest {
  protected:
    static float Yaw(engine::Transform* t) {
        float y = t->localEulerAngles().y;
        return y > 180 ? y - 360 : y;
    }
    static engine::GameObject* Place(const char* path, const engine::Vector3& at) {
        engine::GameObject* go = engine::Instantiate(path);
        go->transform()->SetPosition(at);
        return go;
    }
};

TEST_F(FixturesTest, ACabinetSearchPlacesThePlayerOpensTheDoorsTellsTheTaskOnceAndCloses) {
    EnterScene("ArchivesScene", {-10, 0, 0});
    Cabinet* cabinet = SceneEntryMgr::GetInstance()->GetCabinetById(1);
    ASSERT_NE(cabinet, nullptr);
    int told = 0;
    cabinet->AfterOpenCabinetHandler = [&told] { ++told; };
    cabinet->OpenCabinetPickUpItem();
    cabinet->OpenCabinetPickUpItem();  // a search runs: ignored
    engine::Vector3 at = player->transform()->position();
    engine::Vector3 expected = cabinet->transform()->position() + cabinet->transform()->right() * 1.2f;
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.z, expected.z, 1e-3f);
    EXPECT_LT(engine::Vector3::Dot(player->transform()->forward(), cabinet->transform()->right()), -0.99f);
    EXPECT_TRUE(player->IsSuspendMove());

    engine::Transform* leaf = cabinet->_leftDoor.Get()->transform();
    Seconds(1.3f);
    EXPECT_EQ(told, 1);
    EXPECT_GT(std::abs(Yaw(leaf)), 10) << "the doors did not open";
    Seconds(3.0f);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(cabinet->m_bOpenCabinet);
    EXPECT_FALSE(player->IsSuspendMove());
    EXPECT_NEAR(Yaw(leaf), 0, 1.0f) << "the doors did not close";

    SceneEntryMgr::GetInstance()->DisableAllCabinet();
    EXPECT_FALSE(cabinet->GetComponent<engine::Collider>()->enabled());
}

TEST_F(FixturesTest, TheButtonsDoNothingDuringACabinetSearchAndThePlayerGetsHisStateBackAfter) {
    EnterScene("ArchivesScene", {-10, 0, 0});
    TeachEveryControl();
    ASSERT_EQ(player->GetCurAttackInterface(), EuAttackInterface::eu_melee_attack);
    Cabinet* cabinet = SceneEntryMgr::GetInstance()->GetCabinetById(1);
    ASSERT_NE(cabinet, nullptr);
    cabinet->OpenCabinetPickUpItem();
    for (const char* button : {"BtnAttack", "SpriteMoveType", "BtnAttack"}) {
        Tap(button);
        EXPECT_EQ(player->GetCurAttackInterface(), EuAttackInterface::eu_no_input) << button;
    }
    Seconds(4.3f);
    ASSERT_FALSE(cabinet->m_bOpenCabinet);
    EXPECT_EQ(player->GetCurAttackInterface(), EuAttackInterface::eu_melee_attack);
    EXPECT_FALSE(player->IsSuspendMove());
}

TEST_F(FixturesTest, ABrakeBoxOffersItsGameOnceArmedAndTellsTheTaskASecondAfterTheLidOpens) {
    EnterScene("cj_zouLang01", {-8, 0, 0});
    auto* brake = Place("Prop/Brake", {0, 0, 1.8f})->GetComponent<ElectricBrake>();
    const engine::Vector3 front{0, 0, 0.9f}, away{-8, 0, 0};
    WalkPlayer(front);
    EXPECT_FALSE(hud->IsActionOffered()) << "offered before its task armed it";
    int told = 0;
    brake->EnableBrakeCollider([&told] { ++told; });
    WalkPlayer(away);
    WalkPlayer(front);
    ASSERT_TRUE(Offered(EuActionType::eu_act_smallgame));
    Press();
    engine::Animation* lid = brake->_objBoxDoor.Get()->GetComponent<engine::Animation>();
    EXPECT_TRUE(lid->IsPlaying("OpenElectricBrakeDoorAnim"));
    Seconds(0.5f);
    EXPECT_EQ(told, 0);
    WalkPlayer(away);  // leaving in the first second closes the lid but keeps the callback
    EXPECT_TRUE(brake->m_bOpenDoor);
    Seconds(0.6f);
    EXPECT_EQ(told, 1);

    brake->DisableBrakeCollider();
    WalkPlayer(front);
    EXPECT_FALSE(hud->IsActionOffered());
}

TEST_F(FixturesTest, ACameraCatchesThePlayerInItsFanOnceAndOnlyOnItsFloor) {
    struct Case {
        engine::Vector3 player;
        bool caught;
    };
    // Radius 3 sees up to 3.14; the fan opens 60 degrees about +x; 1.2 m above is another floor.
    const Case cases[] = {{{3.1f, 0, 0}, true},  {{3.2f, 0, 0}, false}, {{2, 0, 1.0f}, true},
                          {{2, 0, 1.4f}, false}, {{-2, 0, 0}, false},   {{2, 1.2f, 0}, false}};
    EnterScene("cj_zouLang01", {-14, 0, 0});
    for (const Case& c : cases) {
        WalkPlayer({-14, 0, 0});
        auto* monitor = Place("Prop/Monitor", {0, 0, 0})->GetComponent<MonitorMoveAnim>();
        monitor->SetSectorData(1, 3, 60, 1, 0.05f);
        EXPECT_NEAR(monitor->fieldView, 3.14f, 1e-4f);
        WalkPlayer(c.player, 2);
        EXPECT_EQ(monitor->IsCapturePlayer(), c.caught)
            << c.player.x << " " << c.player.y << " " << c.player.z;
        DrawSector* fan = monitor->m_oSector.Get();
        auto texture = fan->GetComponent<engine::Renderer>()->material()->mainTexture();
        EXPECT_EQ(texture == DrawSector::_textureDanger, c.caught);
        engine::World::Get().DestroyImmediate(monitor->gameObject());
    }

    // One alarm however often the player walks through; the police are called 2 s later.
    ear->heard.clear();
    auto* monitor = Place("Prop/Monitor", {0, 0, 0})->GetComponent<MonitorMoveAnim>();
    monitor->SetSectorData(2, 3, 60, 1, 0.05f);
    monitor->BeginCheck();
    monitor->StopCheck();  // frozen where it stands: the check goes on
    WalkPlayer({2, 0, 0});
    WalkPlayer({-14, 0, 0});
    WalkPlayer({2, 0, 0});
    EXPECT_EQ(ear->Count(EuAudioType::eu_trigger_warning), 1);
    EXPECT_FALSE(GameMgr::GetInstance()->GetTriggerMonitor());
    Seconds(2.1f);
    EXPECT_TRUE(GameMgr::GetInstance()->GetTriggerMonitor());
}

// What the `fans` probe tells a script of where a sweeping fan will point is where it points then,
// and a stopped sweep is told to stay put.
TEST_F(FixturesTest, ACamerasLookAheadIsWhereItsFanPointsLater) {
    EnterScene("cj_zouLang01", {-14, 0, 0});
    engine::GameObject* go = Place("Prop/Monitor", {2, 0, 0});
    go->transform()->SetEulerAngles({0, 30, 0});
    auto* monitor = go->GetComponent<MonitorMoveAnim>();
    monitor->SetSectorData(1, 3, 60, 1.5f, 0.05f);
    monitor->BeginCheck();
    Seconds(0.7f);
    auto heading = [](const engine::Vector3& axis) { return std::atan2(axis.z, axis.x) * 57.29578f; };
    for (float ahead : {0.5f, 2.3f, 4.1f}) {  // across a turn and a halt at the end of the sweep
        SCOPED_TRACE(ahead);
        const float told = heading(monitor->FanAxisAfter(ahead));
        Seconds(ahead);
        const float there = heading(engine::Vector3(monitor->m_oSector->transform()->right()));
        EXPECT_NEAR(std::remainder(told - there, 360.0f), 0, 2);
    }
    monitor->StopCheck();
    const float held = heading(monitor->FanAxisAfter(0));
    EXPECT_NEAR(std::remainder(heading(monitor->FanAxisAfter(3)) - held, 360.0f), 0, 1e-3f);
    const std::string fans = MonitorMoveAnim::FansText();
    EXPECT_EQ(fans.rfind("2.00 0.05 0.00 3.14 30.0 ", 0), 0u) << fans;
    monitor->m_bCapturePlayer = true;  // a camera that has caught the player is no longer listed
    EXPECT_EQ(MonitorMoveAnim::FansText(), "none");
}

// A sweep pace below nothing plays the sweep backwards: after t seconds the fan points where one of the
// opposite pace points after a loop of the clip less t.
TEST_F(FixturesTest, ACameraOfNegativePaceSweepsItsClipBackwards) {
    EnterScene("cj_zouLang01", {-14, 0, 0});
    auto* ahead = Place("Prop/Monitor", {2, 0, 0})->GetComponent<MonitorMoveAnim>();
    auto* back = Place("Prop/Monitor", {2, 0, 4})->GetComponent<MonitorMoveAnim>();
    ahead->SetSectorData(1, 3, 60, 0.8f, 0.05f);
    back->SetSectorData(2, 3, 60, -0.8f, 0.05f);
    ahead->BeginCheck();
    back->BeginCheck();
    engine::Animation* sweep = ahead->_objSectorParent.Get()->GetComponent<engine::Animation>();
    const float loop = sweep->state(ahead->strAnimName)->length() / 0.8f;
    ASSERT_GT(loop, 1);
    auto heading = [](const engine::Vector3& axis) { return std::atan2(axis.z, axis.x) * 57.29578f; };
    bool turned = false;
    const float start = heading(engine::Vector3(back->m_oSector->transform()->right()));
    float elapsed = 0;
    for (float t : {0.6f, 1.7f, 2.9f}) {  // across the turn at the sweep's end, which it reaches first
        SCOPED_TRACE(t);
        Seconds(t - elapsed);
        elapsed = t;
        const float there = heading(engine::Vector3(back->m_oSector->transform()->right()));
        const float mirrored = heading(ahead->FanAxisAfter(loop - 2 * t));
        EXPECT_NEAR(std::remainder(there - mirrored, 360.0f), 0, 2);
        turned = turned || std::abs(std::remainder(there - start, 360.0f)) > 5;
    }
    EXPECT_TRUE(turned) << "the backward sweep did not move";
}

TEST_F(FixturesTest, AConsoleOpensItsDoorOnceSetsTheMissionFlagAndAlwaysGivesThePlayerBack) {
    EnterScene("DormitoryScene", {-16, 0, 3});
    auto* console = engine::GameObject::Find("Console1")->GetComponent<Console>();
    OpenCloseDoor* door = console->_oOpenCloseDoor.Get();
    ASSERT_NE(door, nullptr);
    const engine::Vector3 front{-16, 0, 5.6f}, away{-16, 0, 2};
    WalkPlayer(front);
    ASSERT_TRUE(Offered(EuActionType::eu_act_brake));
    Press();
    EXPECT_TRUE(player->IsSuspendMove());
    Seconds(1.1f);
    EXPECT_FALSE(player->IsSuspendMove());
    EXPECT_FALSE(console->m_bAdjustPlayerEuler);
    Seconds(1.0f);
    EXPECT_TRUE(door->IsAlreadyOpenDoor());
    ASSERT_NE(player->m_oMissionState, nullptr);
    EXPECT_TRUE(player->m_oMissionState->IsTurnOnEquipment()) << "the mission flag of the equipment";
    WalkPlayer(away);
    WalkPlayer(front);
    EXPECT_FALSE(hud->IsActionOffered()) << "a console is offered once a scene";

    // Without a door the action still ends: the moves come back and the turning stops.
    console->m_bOpenFlag = false;
    console->InitDoor(nullptr);
    WalkPlayer(away);
    WalkPlayer(front);
    ASSERT_TRUE(Offered(EuActionType::eu_act_brake));
    Press();
    Seconds(1.1f);
    EXPECT_FALSE(player->IsSuspendMove());
    EXPECT_FALSE(console->m_bAdjustPlayerEuler);
}

TEST_F(FixturesTest, AMagazineSpinsFiftyDegreesASecond) {
    EnterScene("DormitoryScene", {0, 0, 0});
    engine::GameObject* magazine = engine::GameObject::Find("Magazine1");
    ASSERT_NE(magazine, nullptr);
    float before = magazine->transform()->eulerAngles().y;
    Seconds(1.0f);
    float turned = std::fmod(magazine->transform()->eulerAngles().y - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 50, 1.0f);
}

}  // namespace
