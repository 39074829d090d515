/*
 * Plays the bare-hand, knife and wrench kills from the first step to the death of the victim. Each
 * kill call moves the killer to a spot behind the victim, starts a clip on both and returns how
 * long the kill lasts. The hit lands partway through, the death event follows half a second later,
 * and control returns to the player at the end. The checks walk along that timeline, so the waits
 * between them add up and their order matters. Both fighters have the special attack clips added
 * before a kill starts.
 */
#include <functional>

#include "CombatFixture.h"
#include "engine/core/World.h"

namespace {

using A = EuCharacterAnim;

class SneakKillTest : public CombatTest {};

TEST_F(SneakKillTest, TheKillerIsPlacedBehindTheVictimBothPlayTheirClipsAndTheKillEndsOnTime) {
    struct Case {
        const char* what;
        // Metres between killer and victim along the victim's facing. The victim stands at x = 1
        // and faces +x, so 0.89 puts the killer at x = 0.11.
        float behind;
        A killerClip;
        A victimClip;
        float duration;  // 2.9 fixed, else the length of the knife victim's or the baton killer's clip at its
                         // speed
        float cryAt;
        bool victimTurns;
        // Wraps the call, since the three kills are different methods and the baton one also takes
        // a weapon type.
        std::function<float(BaseEntity&, BaseEntity&)> kill;
    };
    const Case cases[] = {
        {"bare hand", 0.89f, A::eu_sneak_attack, A::eu_sneak_hitted, 2.9f, 1.0f, false,
         [](BaseEntity& k, BaseEntity& v) { return k.SneakEntity(&v); }},
        {"knife", 1.0f, A::eu_knife_special_attack, A::eu_knife_special_get_hit, 1.6f, 1.4f, false,
         [](BaseEntity& k, BaseEntity& v) { return k.KnifeSpecialAttack(&v); }},
        {"wrench", 1.0f, A::eu_baton_special_attack, A::eu_baton_special_get_hit, 2.0f, 1.85f, true,
         [](BaseEntity& k, BaseEntity& v) { return k.BatonSpecialAttack(EuWeaponType::eu_wrench, &v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts off to one side, turned another way and 0.3 higher than the victim, so that a
        // kill which failed to place or turn the killer would show.
        PlayerMgr* killer = Fighter<PlayerMgr>({3, 0.3f, -2}, 0, "Model/man_01_new", EuCharacter::eu_man);
        TargetDummy* victim = Fighter({1, 0, 1}, 90);  // facing +x
        Frame();
        killer->GetAnimControl()->AddSpecialAttackAnimClip();
        victim->GetAnimControl()->AddSpecialAttackAnimClip();
        // Set by hand here, before the kill begins. It is still set when the killer is struck
        // below, and that blow costs no health.
        killer->m_bSneakKilling = true;
        killer->SetHP(100);

        const float duration = c.kill(*killer, *victim);
        EXPECT_NEAR(duration, c.duration, 1e-4f);
        engine::Vector3 spot = killer->transform()->position();
        EXPECT_NEAR(spot.x, 1 - c.behind, 1e-4f);
        EXPECT_NEAR(spot.z, 1, 1e-4f);
        EXPECT_NEAR(engine::Vector3::Dot(killer->transform()->forward(), {1, 0, 0}), 1, 1e-4f);
        // The wrench victim ends up facing -x, towards the killer; the other two keep their backs
        // turned.
        EXPECT_NEAR(engine::Vector3::Dot(victim->transform()->forward(), {1, 0, 0}), c.victimTurns ? -1 : 1,
                    1e-4f);
        EXPECT_EQ(killer->GetAnimControl()->m_euPlayingAnim, c.killerClip);
        EXPECT_EQ(victim->GetAnimControl()->m_euPlayingAnim, c.victimClip);

        killer->GetHit(EuHitWay::eu_barehand, 50);  // the killer cannot be hurt meanwhile
        EXPECT_FLOAT_EQ(killer->GetHP(), 100);
        // The hit is bracketed by 0.05 s on either side: for the bare-hand kill there is none at
        // 0.95 s and exactly one at 1.05 s.
        Seconds(c.cryAt - 0.05f);
        EXPECT_EQ(victim->hits, 0);
        Seconds(0.1f);
        EXPECT_EQ(victim->hits, 1);
        EXPECT_EQ(victim->lastWay, EuHitWay::eu_sneak);
        EXPECT_FALSE(victim->IsAlive());
        EXPECT_TRUE(victim->m_bPlayDeathAudio);
        EXPECT_FALSE(victim->IsDead());
        Seconds(0.5f);
        // About 0.55 s after the hit, just past the half second. Until then the victim is no
        // longer alive but does not yet count as dead.
        EXPECT_TRUE(victim->IsDead());  // the death event half a second after the hit

        // Takes the clock past the longest kill: even the bare-hand case, at 2.9 s, stands at 4.55
        // s here.
        Seconds(3);
        EXPECT_FALSE(killer->m_bSneakKilling);  // control is back with the player
        spot = killer->transform()->position();
        EXPECT_NEAR(spot.y, 0.3f, 1e-4f);  // on the kill spot at its own height
        EXPECT_NEAR(spot.x, 1 - c.behind, 1e-4f);
        engine::Destroy(killer->gameObject());
        engine::Destroy(victim->gameObject());
        // Lets the destroyed pair go before the next case puts new fighters on the same spots.
        Frame();
    }
}

TEST_F(SneakKillTest, TheBareHandKillHandsBackControlAtItsReturnedDuration) {
    PlayerMgr* killer = Fighter<PlayerMgr>({0, 0, -3}, 0, "Model/man_01_new", EuCharacter::eu_man);
    TargetDummy* victim = Fighter({0, 0, 0});
    Frame();
    killer->GetAnimControl()->AddSpecialAttackAnimClip();
    victim->GetAnimControl()->AddSpecialAttackAnimClip();
    killer->m_bSneakKilling = true;
    // Suspended explicitly, so that the later release can only come from the end of the kill.
    killer->SuspendMoveOperate();
    const float duration = killer->SneakEntity(victim);
    // Checks both sides of the returned 2.9 s: movement is still suspended at 2.8 s and free again
    // at 2.95 s.
    Seconds(duration - 0.1f);
    EXPECT_TRUE(killer->IsSuspendMove());
    Seconds(0.15f);
    EXPECT_FALSE(killer->IsSuspendMove());
    EXPECT_FALSE(killer->GetAnimControl()->IsPlayingAnim(A::eu_sneak_attack));
}

}  // namespace
