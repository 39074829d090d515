/*
 * Plays melee clips between two fighters and checks whether, when and how often the blow reaches
 * the victim. Face sets up a pair, Attack starts a clip together with its hit routine, and the
 * tests then step frames and read what the victim recorded. Both fighters are fixture state that
 * Face overwrites, so Face has to run before Attack, and the tests that loop over cases destroy
 * the old pair first.
 */
#include <functional>

#include "CombatFixture.h"
#include "characters/effects/AttackEffectMgr.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "levels/GameMgr.h"

namespace {

using A = EuCharacterAnim;
using Window = BaseEntity::MeleeWindow;

class MeleeHitWindowsTest : public CombatTest {
  protected:
    // An attacker at the origin facing +z and a victim ahead of it, facing the attacker.
    void Face(const engine::Vector3& victimPos, float victimYaw = 180) {
        attacker = Fighter({0, 0, 0});
        victim = Fighter(victimPos, victimYaw);
        Frame();
    }
    AnimControl* Anim() const { return attacker->GetAnimControl(); }

    // Plays the weapon's attack clip on the attacker and starts its hit routine.
    void Attack(const Window& w, float damage = 10) {
        // The victim has to know the attacker's animation and clip before the blow lands, because
        // hitAt is later compared with the bounds of that clip's window.
        victim->watch = Anim();
        victim->watchClip = w.clip;
        using AL = AnimControl::EuAttackArmLeg;
        // The window's clip alone picks the weapon and routine. A clip without its own case is
        // swung as a wrench, so a window for another weapon needs a case here.
        switch (w.clip) {
            case A::eu_attack1_1:
            case A::eu_attack1_2:
            case A::eu_attack1_3:
                attacker->AddWeaponAnim(EuWeaponType::eu_bare_handed);
                attacker->PlayAnim(w.clip);
                // ExecuteBareHandAttack is not told the clip, so the limb is set to match it
                // before the call: eu_attack1_1 is the right punch, eu_attack1_2 the left, and
                // eu_attack1_3 the right leg.
                Anim()->m_euAttackArmLeg = w.clip == A::eu_attack1_1   ? AL::eu_right_punching
                                           : w.clip == A::eu_attack1_2 ? AL::eu_left_punching
                                                                       : AL::eu_right_legs;
                attacker->ExecuteBareHandAttack(victim, damage);
                break;
            case A::eu_knife_attack:
                attacker->AddWeaponAnim(EuWeaponType::eu_knife);
                attacker->PlayAnim(w.clip);
                attacker->ExecuteKnifeAttack(victim, damage);
                break;
            case A::eu_baton_attack:
                attacker->AddWeaponAnim(EuWeaponType::eu_baton);
                attacker->PlayAnim(w.clip);
                // The caller chooses the hit way for this shared routine, so the victim is
                // expected to report the eu_axe passed here, whereas the baton weapon object in
                // MeleeWeaponTest reports eu_baton.
                attacker->MeleeAttackCommon(EuHitWay::eu_axe, victim, w.clip, nullptr, damage,
                                            EuAudioType::eu_null);
                break;
            default:
                attacker->AddWeaponAnim(EuWeaponType::eu_wrench);
                attacker->PlayAnim(w.clip);
                attacker->AttackWithWrench(victim, nullptr, damage);
                break;
        }
    }

    TargetDummy* attacker = nullptr;
    TargetDummy* victim = nullptr;
};

TEST_F(MeleeHitWindowsTest, EachWeaponLandsOneBlowInsideItsClipWindow) {
    struct Case {
        const Window& window;
        EuHitWay way;
    };
    const Case cases[] = {
        {BaseEntity::LEFT_PUNCH, EuHitWay::eu_barehand}, {BaseEntity::RIGHT_PUNCH, EuHitWay::eu_barehand},
        {BaseEntity::RIGHT_LEG, EuHitWay::eu_barehand},  {BaseEntity::KNIFE, EuHitWay::eu_knife},
        {BaseEntity::BATON, EuHitWay::eu_axe},           {BaseEntity::WRENCH, EuHitWay::eu_wrench},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.window.clip));
        Face({0, 0, 1.5f});
        Attack(c.window);
        Seconds(1.5f);
        EXPECT_EQ(victim->hits, 1);
        EXPECT_EQ(victim->lastWay, c.way);
        // One blow of the default 10 leaves 90, so a second one would show here as well as in the
        // hit count.
        EXPECT_FLOAT_EQ(victim->GetHP(), 90);
        // The window is open at its start and closed at its end: a blow exactly at from fails, one
        // exactly at to passes.
        EXPECT_GT(victim->hitAt, c.window.from);
        EXPECT_LE(victim->hitAt, c.window.to);
        // Face only replaces the pointers, so without this the old pair would still stand where
        // the next one is placed.
        engine::Destroy(attacker->gameObject());
        engine::Destroy(victim->gameObject());
        Frame();
    }
}

TEST_F(MeleeHitWindowsTest, ABlowNeedsTheVictimAheadAndWithinReachWhenItLands) {
    struct Case {
        const char* what;
        const Window& window;
        engine::Vector3 victimPos;
        bool lands;
    };
    // The rows bracket each limit. A punch lands at 2.1 but not at 2.3. Both knife rows are about
    // 1.8 away, so only the angle separates them, with the limit between 50 and 70 degrees. The
    // punch from behind is just 1.0 away and still misses, so being near is not enough.
    const Case cases[] = {
        {"punch at 2.1", BaseEntity::LEFT_PUNCH, {0, 0, 2.1f}, true},
        {"punch at 2.3", BaseEntity::LEFT_PUNCH, {0, 0, 2.3f}, false},
        {"punch behind", BaseEntity::RIGHT_PUNCH, {0, 0, -1.0f}, false},
        {"kick beside", BaseEntity::RIGHT_LEG, {1.0f, 0, 0}, false},
        {"knife 50 degrees off", BaseEntity::KNIFE, {1.371f, 0, 1.151f}, true},  // 1.79 away
        {"knife 70 degrees off", BaseEntity::KNIFE, {1.691f, 0, 0.616f}, false},
        {"punch at 1.7, 1.5 lower", BaseEntity::RIGHT_PUNCH, {0, -1.5f, 1.7f}, true},  // horizontal reach
        {"baton at 1.7, 1.5 lower", BaseEntity::BATON, {0, -1.5f, 1.7f}, false},       // full length 2.27
        {"wrench at 2.1", BaseEntity::WRENCH, {0, 0, 2.1f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Face(c.victimPos);
        Attack(c.window);
        Seconds(1.5f);
        EXPECT_EQ(victim->hits, c.lands ? 1 : 0);
        engine::Destroy(attacker->gameObject());
        engine::Destroy(victim->gameObject());
        Frame();
    }
}

TEST_F(MeleeHitWindowsTest, AVictimThatStepsAwayDuringThePunchFreezeIsMissed) {
    Face({0, 0, 1.5f});
    Attack(BaseEntity::LEFT_PUNCH);
    // The left punch plays eu_attack1_2. Its speed drops to 0 during the freeze, which is what the
    // loop waits for; the check on normalizedTime ends the loop if no freeze comes, and the
    // assertion then reports it.
    engine::AnimationState* clip = Anim()->GetAnim(A::eu_attack1_2);
    while (clip->speed() != 0 && clip->normalizedTime() < 1) Frame();
    ASSERT_EQ(clip->speed(), 0);
    // The victim was in reach at 1.5 when the punch began and is out of it at 2.3, so a miss shows
    // that reach is measured when the blow lands.
    victim->transform()->SetPosition({0, 0, 2.3f});
    Seconds(1);
    EXPECT_EQ(victim->hits, 0);
}

TEST_F(MeleeHitWindowsTest, ThePunchFreezeLastsATenthOfGameTimeAndRestoresSpeedOne) {
    Face({0, 0, 1.5f});
    engine::Time::SetTimeScale(0.5f);
    Attack(BaseEntity::RIGHT_PUNCH);
    engine::AnimationState* clip = Anim()->GetAnim(A::eu_attack1_1);
    while (clip->speed() != 0 && clip->normalizedTime() < 1) Frame();
    ASSERT_EQ(clip->speed(), 0);
    EXPECT_EQ(victim->hits, 0);  // the blow comes at the end of the freeze
    int frozen = 0;
    // The limit of 100 frames stops a clip that never resumes from hanging the test; the expected
    // count is far below it.
    while (clip->speed() == 0 && frozen < 100) {
        Frame();
        ++frozen;
    }
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(frozen, 12, 1);  // 0.1 game seconds at half speed, 60 frames a second
    EXPECT_FLOAT_EQ(clip->speed(), 1);
    EXPECT_EQ(victim->hits, 1);
}

TEST_F(MeleeHitWindowsTest, AZeroBlowStillHitsButShowsNoBloodOrReaction) {
    Face({0, 0, 1.5f});
    // The zero blow has to come before the real one, because a blast left by earlier blood would
    // spoil the null check.
    Attack(BaseEntity::RIGHT_LEG, 0);
    Seconds(1);
    EXPECT_EQ(victim->hits, 1);
    EXPECT_FLOAT_EQ(victim->lastValue, 0);
    EXPECT_EQ(level->m_oAttackEffectMgr->GetBlast(0), nullptr);  // the blasts are made at the first blood
    EXPECT_FALSE(victim->GetAnimControl()->IsPlayingAnim(A::eu_gethit_3));

    Attack(BaseEntity::RIGHT_LEG, 10);
    // The hit count carries over from the first kick, hence 2. The wait is short so that the blast
    // and the reaction are still running when they are checked.
    Seconds(0.3f);
    EXPECT_EQ(victim->hits, 2);
    ASSERT_NE(level->m_oAttackEffectMgr->GetBlast(0), nullptr);
    EXPECT_TRUE(level->m_oAttackEffectMgr->GetBlast(0)->m_bActive);
    EXPECT_TRUE(victim->GetAnimControl()->IsPlayingAnim(A::eu_gethit_3));
}

TEST_F(MeleeHitWindowsTest, AnUnseenVictimCannotBePunchedButCanBeClubbed) {
    Face({0, 0, 1.5f});
    // The main camera turns away; the characters' own shadow cameras still see them.
    engine::GameObject::Find("Main Camera")->transform()->SetEulerAngles({0, 180, 0});
    Frames(2);
    ASSERT_TRUE(victim->IsInvisible());
    Attack(BaseEntity::LEFT_PUNCH);
    Seconds(1);
    EXPECT_EQ(victim->hits, 0);
    // The same victim, still unseen, now takes the baton, so the one hit can only come from this
    // second attack.
    Attack(BaseEntity::BATON);
    Seconds(1);
    EXPECT_EQ(victim->hits, 1);

    // The victim is made visible again first, so that the last check depends on the disabled
    // cameras and not on the turned one.
    engine::GameObject::Find("Main Camera")->transform()->SetEulerAngles({0, 0, 0});
    Frames(2);
    EXPECT_FALSE(victim->IsInvisible());
    for (engine::Camera* c : engine::Camera::allCameras()) c->SetEnabled(false);  // no camera at all
    Frames(2);
    EXPECT_TRUE(victim->IsInvisible());
}

TEST_F(MeleeHitWindowsTest, AVictimJustBesideACameraPressedCloseCanStillBePunched) {
    Face({0, 0, 1.2f});
    // The camera pulled in by a wall sits level with the victim and looks along the fight's side,
    // so the body lies just outside its picture while its shadow does not.
    engine::Transform* cam = engine::GameObject::Find("Main Camera")->transform();
    // The victim at z 1.2 is only 0.2 ahead of the camera but 0.9 to its side, about 77 degrees
    // off the view direction.
    cam->SetPosition({-0.9f, 1.2f, 1.0f});
    cam->SetEulerAngles({0, 0, 0});
    Frames(2);
    ASSERT_FALSE(engine::Camera::main()->Sees(victim->GetAnimControl()->render.Get()->bounds(), 0));
    EXPECT_FALSE(victim->IsInvisible());
    Attack(BaseEntity::LEFT_PUNCH);
    Seconds(1);
    EXPECT_EQ(victim->hits, 1);
}

TEST_F(MeleeHitWindowsTest, ASecondKnifeStartStopsTheFirstSoOneWindowHitsOnce) {
    Face({0, 0, 1.5f});
    Attack(BaseEntity::KNIFE);
    Frame();
    // The second start comes one frame after the first, well before the blow. If both routines
    // lived on, each could land and the count would be 2.
    Attack(BaseEntity::KNIFE);
    Seconds(1);
    EXPECT_EQ(victim->hits, 1);
}

}  // namespace
