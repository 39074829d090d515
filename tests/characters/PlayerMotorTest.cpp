#include <algorithm>
#include <cmath>

#include "PlayerFixture.h"
#include "engine/core/Probes.h"

namespace {

TEST_F(PlayerTest, ThePlayerStandsInMeleeModeWithItsStats) {
    EXPECT_EQ(player->gameObject()->name(), "Player");
    EXPECT_EQ(PlayerMgr::GetInstance(), player);
    EXPECT_EQ(State(), K::eu_melee_attack);
    EXPECT_GT(player->m_fFullHP, 0);
    EXPECT_FLOAT_EQ(player->GetHP(), player->m_fFullHP);
    ASSERT_NE(Anim(), nullptr);
    EXPECT_NEAR(Anim()->transform()->localPosition().y, 0.06f, 1e-5f);
    EXPECT_TRUE(motor->IsGrounded());
    EXPECT_FALSE(player->IsMoving());
    // What the script runner reads.
    EXPECT_EQ(engine::Probes::Read("player"), "alive");
    EXPECT_EQ(engine::Probes::Read("player_state"), "eu_melee_attack");
    EXPECT_EQ(engine::Probes::Read("player_pos"), "0.0,0.0");
    EXPECT_EQ(engine::Probes::Read("player_hp"), std::to_string(static_cast<int>(player->m_fFullHP)));
    player->GetHit(EuHitWay::eu_barehand, player->m_fFullHP);
    EXPECT_EQ(engine::Probes::Read("player"), "dead");
    EXPECT_EQ(engine::Probes::Read("player_hp"), "0");
}

TEST_F(PlayerTest, TheStickScalesTheSpeedAndTheCameraGivesTheWay) {
    struct Case {
        engine::Vector2 axis;
        float speedOfRun;  // share of the run speed
    } cases[] = {{{0.05f, 0.08f}, 0}, {{0, 0.5f}, 0.5f}, {{0, 1}, 1}, {{1, 1}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis.y);
        const engine::Vector3 start = Pos();
        Stick(c.axis, 10, true);
        EXPECT_NEAR(player->GetSpeed(), c.speedOfRun * motor->runSpeed, 1e-4f);
        if (c.speedOfRun > 0) {
            EXPECT_GT(Pos().z - start.z, 0.1f);  // camera looks along +z
        }
        player->EndMove();
        Frames(2);
    }
    // A sideways push runs along the camera's right and turns the body that way.
    Stick({1, 0}, 40, true);
    EXPECT_GT(engine::Vector3::Dot(player->transform()->forward(), {1, 0, 0}), 0.95f);
    EXPECT_EQ(player->GetCurRunAnim(), EuCharacterAnim::eu_running);
    EXPECT_TRUE(Anim()->IsPlayingAnim(EuCharacterAnim::eu_running));
    player->EndMove();
    Frames(2);
    EXPECT_FALSE(player->IsMoving());
    EXPECT_EQ(player->GetCurRunAnim(), EuCharacterAnim::eu_default);
}

TEST_F(PlayerTest, AbovewalkingSpeedTheWayTurnsAtMost820DegreesASecond) {
    Stick({0, 1}, 20, true);
    // Reverse the stick: one frame turns the way by 820/60 degrees, not all the way round.
    player->BeginMove({0, -1});
    Frame();
    const engine::Vector3 d = motor->GetDirection();
    const float turned = engine::Vector3::Angle({0, 0, 1}, d);
    EXPECT_NEAR(turned, 820.0f / 60.0f, 0.5f);
}

TEST_F(PlayerTest, GravityBringsAFallingPlayerDownToTheFloor) {
    player->transform()->SetPosition({0, 3, 0});
    Frame();
    EXPECT_FALSE(motor->IsGrounded());
    Seconds(1);
    EXPECT_TRUE(motor->IsGrounded());
    EXPECT_LT(Pos().y, 0.2f);
    EXPECT_GT(Pos().y, -0.1f);
}

TEST_F(PlayerTest, ARollRunsAtSixForAboutHalfASecondThenGivesTheStateBack) {
    Stick({0, 0.5f}, 10, true);
    const float before = player->GetSpeed();
    EXPECT_TRUE(player->RollFront());
    EXPECT_EQ(State(), K::eu_rolling);
    EXPECT_TRUE(player->IsDashOrRoll());
    EXPECT_TRUE(player->IsInvisible());
    Frames(3);
    EXPECT_FLOAT_EQ(player->GetSpeed(), motor->rollSpeed);
    EXPECT_TRUE(player->IsFrontRolling());
    // A hit while rolling does nothing at all.
    player->GetHit(EuHitWay::eu_barehand, 30);
    EXPECT_FLOAT_EQ(player->GetHP(), player->m_fFullHP);
    Seconds(0.6f);
    EXPECT_FALSE(player->IsFrontRolling());
    EXPECT_EQ(State(), K::eu_melee_attack);
    EXPECT_NEAR(player->GetSpeed(), before, 1e-4f);
}

TEST_F(PlayerTest, TheQuickRunGoesAheadWithoutTheStickAndEndsOnRelease) {
    player->AccRun();
    EXPECT_EQ(State(), K::eu_runquickly);
    EXPECT_TRUE(motor->GetQuickRun());
    const engine::Vector3 start = Pos();
    Frames(30);
    EXPECT_FLOAT_EQ(player->GetSpeed(), motor->runQuickSpeed);
    EXPECT_GT(Pos().z - start.z, 3.0f);
    EXPECT_TRUE(player->IsDashOrRoll());
    player->EndAccRun();
    EXPECT_FALSE(motor->GetQuickRun());
    EXPECT_EQ(State(), K::eu_melee_attack);
}

TEST_F(PlayerTest, TheQuickRunFlagNeverSticks) {
    // Refused while a roll cannot be left: no flag, so no endless run and no hit immunity.
    ASSERT_TRUE(player->RollFront());
    player->AccRun();
    EXPECT_EQ(State(), K::eu_rolling);
    EXPECT_FALSE(motor->GetQuickRun());
    Seconds(1);
    // Released while another state is current: the flag still goes off.
    player->AccRun();
    ASSERT_TRUE(motor->GetQuickRun());
    player->m_oAttackState->ShiftState(K::eu_no_input);
    player->EndAccRun();
    EXPECT_FALSE(motor->GetQuickRun());
    EXPECT_FALSE(player->IsDashOrRoll());
}

TEST_F(PlayerTest, SquattingSlowsTheStickAndAHitStandsThePlayerUp) {
    player->ChangeMoveType();
    EXPECT_EQ(State(), K::eu_squat);
    EXPECT_FALSE(player->IsNormalMove());
    Stick({0, 1}, 10, true);
    EXPECT_FLOAT_EQ(player->GetSpeed(), motor->squatSpeed);
    EXPECT_TRUE(Anim()->IsPlayingAnim(EuCharacterAnim::eu_sneak_move));
    player->EndMove();
    // A roll out of the squat still counts as squatting and comes back to it.
    ASSERT_TRUE(player->RollFront());
    EXPECT_TRUE(player->IsSquatMove());
    Seconds(1);
    EXPECT_EQ(State(), K::eu_squat);
    player->GetHit(EuHitWay::eu_barehand, 10);
    EXPECT_TRUE(player->IsNormalMove());
    EXPECT_EQ(State(), K::eu_melee_attack);
    EXPECT_FLOAT_EQ(player->GetHP(), player->m_fFullHP - 10);
}

TEST_F(PlayerTest, SuspensionsDoNotStackAndHoldTheStick) {
    Stick({0, 1}, 10, true);
    player->SuspendMoveOperate();
    player->SuspendMoveOperate();
    const engine::Vector3 held = Pos();
    Stick({0, 1}, 20, true);
    EXPECT_NEAR((Pos() - held).magnitude(), 0, 1e-4f);
    player->ResumeMoveOperate();
    EXPECT_FALSE(player->IsSuspendMove());
    Stick({0, 1}, 20, true);
    EXPECT_GT(Pos().z - held.z, 0.5f);
}

TEST_F(PlayerTest, TheStickAxisReadsBackOnlyWhileInputIsTaken) {
    Stick({0.3f, 0.7f}, 5, true);
    EXPECT_FLOAT_EQ(motor->GetHorizonInput(), 0.3f);
    EXPECT_FLOAT_EQ(motor->GetVerticalInput(), 0.7f);
    // Cutting the input ends a roll and the run at once and holds the stick until resumed.
    ASSERT_TRUE(player->RollFront());
    Frame();
    motor->EndACCInput();
    EXPECT_FALSE(motor->GetFrontRollMove());
    EXPECT_FALSE(player->IsMoving());
    EXPECT_TRUE(motor->IsSuspended());
    Frame();
    EXPECT_EQ(motor->GetVerticalInput(), 0);
    EXPECT_EQ(motor->GetHorizonInput(), 0);
    Seconds(1);
    const engine::Vector3 held = Pos();
    Stick({0, 1}, 20, true);
    EXPECT_NEAR((Pos() - held).magnitude(), 0, 1e-4f);
    motor->ResumeMoveOperate();
    Stick({0, 1}, 20, true);
    EXPECT_GT(Pos().z - held.z, 0.5f);
}

TEST_F(PlayerTest, AJumpTakesOffOnlyFromTheGroundWithinThePressWindow) {
    // The take-off speed that gravity 30 stops half a metre up.
    EXPECT_FLOAT_EQ(motor->CalculateJumpVerticalSpeed(0.5f), std::sqrt(30.0f));
    motor->ApplyJumping();
    EXPECT_FALSE(motor->IsJumping()) << "no press, no jump";
    motor->Jump();
    Seconds(0.2f);
    motor->ApplyJumping();
    EXPECT_FALSE(motor->IsJumping()) << "a press older than the window";
    motor->Jump();
    motor->ApplyJumping();
    EXPECT_TRUE(motor->IsJumping());
    EXPECT_FALSE(motor->HasJumpReachedApex());
    EXPECT_FLOAT_EQ(motor->GetVerticalSpeed(), std::sqrt(30.0f));
    // The rise tops out half a metre up, and the landing ends the jump.
    const float ground = Pos().y;
    float top = ground;
    for (int i = 0; i < 60 && motor->IsJumping(); ++i) {
        Frame();
        top = std::max(top, Pos().y);
        if (Pos().y < top - 1e-4f) {
            EXPECT_TRUE(motor->HasJumpReachedApex());
        }
    }
    EXPECT_FALSE(motor->IsJumping());
    EXPECT_TRUE(motor->HasJumpReachedApex());
    EXPECT_NEAR(top - ground, 0.5f, 0.06f);
    EXPECT_NEAR(Pos().y, ground, 0.05f);
    // In the air the feet count as grounded for a quarter of a second more.
    EXPECT_TRUE(motor->IsGroundedWithTimeout());
    player->transform()->SetPosition({0, 30, 0});
    Seconds(0.2f);
    EXPECT_TRUE(motor->IsGroundedWithTimeout());
    Seconds(0.1f);
    EXPECT_FALSE(motor->IsGroundedWithTimeout());
    motor->Jump();
    motor->ApplyJumping();
    EXPECT_FALSE(motor->IsJumping()) << "no take-off in the air";
}

}  // namespace
