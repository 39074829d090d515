/*
 * Drives a player built by the fixture through its attack states and checks what each state lets
 * through: switches, movement, animation clips and hits. A test shifts the state machine directly
 * or starts an action such as a roll, lets frames pass, then reads the state, the motor, the clips
 * and the health. The later tests follow health down to death and back through a revive. Order
 * matters within a test, because each step starts from the state and health the one before it
 * left.
 */
#include "PlayerFixture.h"
#include "engine/core/Log.h"

namespace {

TEST_F(PlayerTest, SwitchesEnterOnceRefuseTimedStatesAndUnknownKeys) {
    INTERACTIONSTATE::PlayerAttackState& m = *player->m_oAttackState;
    EXPECT_TRUE(m.ShiftState(K::eu_melee_attack));  // already current: nothing re-entered
    EXPECT_FALSE(m.IsFirstEnterState());
    {
        engine::LogCapture log;
        EXPECT_FALSE(m.ShiftState(K::eu_operate_organ));
        EXPECT_TRUE(log.Contains("NOT CONTAIN THIS STATE eu_operate_organ"));
    }
    EXPECT_EQ(State(), K::eu_melee_attack);
    // The roll must really be current here, or the two refusals below would prove nothing.
    ASSERT_TRUE(player->RollFront());
    EXPECT_FALSE(m.IsPermitMove());
    EXPECT_FALSE(m.ShiftState(K::eu_squat));
    // One second outlasts the roll, which then gives the state back without a call from the test.
    Seconds(1);
    EXPECT_EQ(State(), K::eu_melee_attack);
    EXPECT_EQ(m.GetLastState()->m_euAttackInterface, K::eu_melee_attack);  // left as the state returned to
    EXPECT_TRUE(m.ShiftState(K::eu_talk));
    m.BackToLastState();
    EXPECT_EQ(State(), K::eu_melee_attack);
    EXPECT_EQ(m.GetRemainRangeAttacCount(), player->m_oPlayerData->GetBulletCount());
}

TEST_F(PlayerTest, TheStickStopsTheMotorWhileTheStateForbidsMoving) {
    player->m_oSneakNPC.Reset();
    INTERACTIONSTATE::PlayerAttackState& m = *player->m_oAttackState;
    ASSERT_TRUE(m.ShiftState(K::eu_sneak_barehand_attack));
    // No victim: the kill does not start and the state may be left at once.
    m.ExecuteCurState();
    EXPECT_FALSE(m.IsSneaking());
    Frame();
    EXPECT_TRUE(m.IsPermitQuitCurState());
    // The unchecked cast holds only because the sneak state is still current; a shift before this
    // line would make it invalid.
    auto* sneak = static_cast<INTERACTIONSTATE::SneakState*>(m.GetCurState());
    // With no kill running the state could be left at once, so its end is set 5 seconds ahead, to
    // cover the stick frames below.
    sneak->_fSneakEndTime = engine::Time::realtimeSinceStartup() + 5;
    const engine::Vector3 start = Pos();
    Stick({0, 1}, 20, true);
    EXPECT_NEAR((Pos() - start).magnitude(), 0, 1e-3f);
    EXPECT_FALSE(player->IsMoving());
    // No hit lands on a player in a sneak kill.
    player->GetHit(EuHitWay::eu_barehand, 10);
    EXPECT_FLOAT_EQ(player->GetHP(), player->m_fFullHP);
}

TEST_F(PlayerTest, ThrowStatesLetOnlyTheGrenadeClipsAndTheDeathThrough) {
    ASSERT_TRUE(player->m_oAttackState->ShiftState(K::eu_throw_grenade));
    player->PlayAnim(EuCharacterAnim::eu_running);
    EXPECT_FALSE(Anim()->IsPlayingAnim(EuCharacterAnim::eu_running));
    player->PlayAnim(EuCharacterAnim::eu_grenade_atstand);
    EXPECT_TRUE(Anim()->IsPlayingAnim(EuCharacterAnim::eu_grenade_atstand));
    // Five points beyond full health make the blow deadly while the throw state is still current.
    player->GetHit(EuHitWay::eu_barehand, player->m_fFullHP + 5);
    EXPECT_TRUE(Anim()->IsPlayingAnim(EuCharacterAnim::eu_death_front));
    EXPECT_FALSE(player->gameObject()->GetComponent<engine::CharacterController>()->enabled());
}

TEST_F(PlayerTest, HitsShowTheirNumbersAndTheEndOfHealthKillsOnce) {
    struct Case {
        float hit;
        // Total health lost so far, not the health left: the rows share one player, so the last
        // expects 0 + 0.5 + 20 = 20.5.
        float hpAfter;
    } cases[] = {{0, 0}, {0.5f, 0.5f}, {20, 20.5f}};
    for (const Case& c : cases) {
        player->GetHit(EuHitWay::eu_barehand, c.hit);
        EXPECT_FLOAT_EQ(player->GetHP(), player->m_fFullHP - c.hpAfter);
    }
    player->SetArrowInjure(player->GetHP());  // exactly to 0 kills
    EXPECT_FLOAT_EQ(player->GetHP(), 0);
    EXPECT_FALSE(player->IsAlive());
    EXPECT_TRUE(Anim()->IsPlayingAnim(EuCharacterAnim::eu_death_front));
    EXPECT_FALSE(motor->enabled());
    EXPECT_TRUE(motor->IsSuspended());
    // A dead player takes nothing more: no second death clip restart, health stays 0.
    Seconds(0.5f);
    // No frame runs between this reading and the final check, so a restarted clip would show as a
    // different time.
    const float deathAt = Anim()->GetAnimNormalizedTime(EuCharacterAnim::eu_death_front);
    player->GetHit(EuHitWay::eu_barehand, 10);
    player->SetArrowInjure(10);
    EXPECT_FLOAT_EQ(player->GetHP(), 0);
    EXPECT_FLOAT_EQ(Anim()->GetAnimNormalizedTime(EuCharacterAnim::eu_death_front), deathAt);
}

TEST_F(PlayerTest, TheRevivedPlayerStandsWithFullHealthAndWalksAgain) {
    player->GetHit(EuHitWay::eu_barehand, player->m_fFullHP * 2);
    ASSERT_FALSE(player->IsAlive());
    // The dead player must not leave this spot, so the gain in z measured at the end comes from
    // walking after the revive.
    const engine::Vector3 dead = Pos();
    Stick({0, 1}, 20, true);
    EXPECT_NEAR((Pos() - dead).magnitude(), 0, 1e-4f);
    player->Revive();
    EXPECT_FLOAT_EQ(player->GetHP(), player->m_fFullHP);
    EXPECT_TRUE(motor->enabled());
    EXPECT_TRUE(player->gameObject()->GetComponent<engine::CharacterController>()->enabled());
    EXPECT_TRUE(Anim()->IsPlayingAnim(EuCharacterAnim::eu_player_stand));
    EXPECT_EQ(State(), K::eu_melee_attack);  // the state is left as it was
    Stick({0, 1}, 20, true);
    EXPECT_GT(Pos().z - dead.z, 0.5f);
}

}  // namespace
