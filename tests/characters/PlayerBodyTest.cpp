// The player's body outside the fight: the floor kinds his feet touch and the stair slope's pace,
// the talk pose on a seat and back, the model hidden, a console's door opened for him, and blows
// called off before they land.
#include <cmath>

#include "PlayerFightFixture.h"
#include "engine/render/Renderer.h"
#include "levels/world/Console.h"
#include "levels/world/OpenCloseDoor.h"

namespace {

class PlayerBodyTest : public PlayerFightTest {
  protected:
    // A block named name with its top at height 0 around x (beyond the wide floor), tilted tilt
    // degrees about the z axis.
    static void Ground(const std::string& name, float x, float tilt = 0) {
        engine::GameObject* block = engine::GameObject::Create(name);
        block->AddComponent<engine::BoxCollider>()->SetSize({8, 1, 8});
        block->transform()->SetPosition({x, -0.5f, 0});
        block->transform()->SetEulerAngles({0, 0, tilt});
    }
    // Drops the player onto the ground at x and runs him along z.
    float RunOn(float x) {
        player->transform()->SetPosition({x, 1.5f, 0});
        Seconds(1);
        Stick({0, 1}, 10, true);
        const float speed = player->GetSpeed();
        player->EndMove();
        Frames(2);
        return speed;
    }
};

TEST_F(PlayerBodyTest, TheFloorUnderfootIsNamedAndAStairSlopeSlowsTheRun) {
    Ground("stair_slope", 120, 20);
    Ground("leftFloor2", 140);
    Ground("Floor2", 160);
    EXPECT_EQ(player->GetFootBottomType(), EuFootBottomType::eu_first_floor);
    EXPECT_FALSE(player->IsOnStairSlope());
    EXPECT_NEAR(RunOn(120), motor->runSpeed * std::cos(20 * 3.14159265f / 180), 0.02f);
    EXPECT_TRUE(player->IsOnStairSlope());
    EXPECT_FLOAT_EQ(RunOn(140), motor->runSpeed) << "level ground runs at full pace again";
    EXPECT_EQ(player->GetFootBottomType(), EuFootBottomType::eu_second_floor);
    RunOn(160);
    EXPECT_EQ(player->GetFootBottomType(), EuFootBottomType::eu_second_floor) << "an unknown name";
    EXPECT_FLOAT_EQ(RunOn(0), motor->runSpeed);
    EXPECT_EQ(player->GetFootBottomType(), EuFootBottomType::eu_first_floor);
}

TEST_F(PlayerBodyTest, ATalkHoldsTheModelOnItsSeatAndGivesTheStateBack) {
    engine::GameObject* seat = engine::GameObject::Create("Seat");
    seat->transform()->SetPosition({3, 0, 3});
    AnimControl* model = player->ShiftToTalkState(seat->transform(), {9, 9, 9}, {0, 90, 0});
    ASSERT_EQ(model, Anim());
    EXPECT_EQ(State(), K::eu_talk);
    EXPECT_TRUE(Anim()->IsPlayingAnim(EuCharacterAnim::eu_prisoner_stand_holdthechest));
    EXPECT_EQ(model->transform()->parent(), seat->transform());
    seat->transform()->SetPosition({5, 0, 5});
    model->transform()->SetLocalEulerAngles({0, 45, 0});
    Frame();
    player->LeaveTaskState();
    EXPECT_EQ(State(), K::eu_melee_attack);
    EXPECT_EQ(model->transform()->parent(), player->transform());
    EXPECT_NEAR(model->transform()->localPosition().y, 0.06f, 1e-5f);
    EXPECT_EQ(model->transform()->localRotation(), engine::Quaternion::identity());
}

TEST_F(PlayerBodyTest, TheModelHidesAndAConsoleDoorOpensOnlyOnce) {
    ASSERT_NE(player->ModelRenderer(), nullptr);
    player->ShowMesh(false);
    EXPECT_FALSE(player->ModelRenderer()->enabled());
    player->ShowMesh(true);
    EXPECT_TRUE(player->ModelRenderer()->enabled());

    player->OpenDoor();  // no console: nothing happens
    auto* door = engine::GameObject::Create("Door")->AddComponent<OpenCloseDoor>();
    auto* console = engine::GameObject::Create("Console")->AddComponent<Console>();
    console->InitDoor(door);
    player->_oCurConsole = console;
    player->SuspendMoveOperate();
    player->OpenDoor();
    Seconds(1);
    EXPECT_TRUE(door->IsAlreadyOpenDoor());
    EXPECT_FALSE(player->IsSuspendMove()) << "the console gives the player his moves back";
    EXPECT_FALSE(player->_oCurConsole);
}

TEST_F(PlayerBodyTest, BlowsCalledOffBeforeTheirWindowNeverLand) {
    TargetDummy* npc = Npc({0, 0, 1.2f});
    Frames(2);
    EXPECT_GT(player->MeleeAttack(), 0);
    player->MyStopAllCoroutine();
    Seconds(1.5f);
    EXPECT_EQ(npc->hits, 0);
    EXPECT_GT(player->MeleeAttack(), 0);
    Seconds(1.5f);
    EXPECT_GE(npc->hits, 1) << "a blow left alone lands";
}

}  // namespace
