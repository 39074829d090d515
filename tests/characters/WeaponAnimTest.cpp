/*
 * Checks how a character's animation control picks, plays and blends the clips that go with a
 * weapon. Each test builds a model, usually gives it a fighter, calls the control directly and
 * then reads back its fields and the engine's animation states. Mixings expire and follow-up clips
 * start only as time passes, so the tests step the clock between calls. Several tests first load
 * the clip set of the weapon they use, and the tests of blended attacks put a running clip
 * underneath where the legs matter.
 */
#include "CharacterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

using A = EuCharacterAnim;
using W = EuWeaponType;

class WeaponAnimTest : public CharacterTest {};

TEST_F(WeaponAnimTest, EachWeaponHasItsStandsRunAndAttack) {
    struct Case {
        W weapon;
        A stand, atStand, run, attack;
    };
    // Kinds share clips: bare hands and knuckle use one set, and axe and pan use the baton's. The
    // machine gun and shotgun rows have the same clip for stand and at-stand, so there the second
    // play is expected to leave the playing clip as it was.
    const Case cases[] = {
        {W::eu_bare_handed, A::eu_player_stand, A::eu_attack_atstand, A::eu_running, A::eu_attack1_1},
        {W::eu_knuckle, A::eu_player_stand, A::eu_attack_atstand, A::eu_running, A::eu_attack1_1},
        {W::eu_knife, A::eu_knife_stand, A::eu_knife_atstand, A::eu_running, A::eu_knife_attack},
        {W::eu_baton, A::eu_baton_stand, A::eu_baton_atstand, A::eu_running, A::eu_baton_attack},
        {W::eu_axe, A::eu_baton_stand, A::eu_baton_atstand, A::eu_running, A::eu_baton_attack},
        {W::eu_pan, A::eu_baton_stand, A::eu_baton_atstand, A::eu_running, A::eu_baton_attack},
        {W::eu_wrench, A::eu_wrench_stand, A::eu_wrench_atstand, A::eu_running, A::eu_wrench_attack},
        {W::eu_pistol_3, A::eu_pistol_stand, A::eu_pistol_atstand, A::eu_pistol_overlay_run,
         A::eu_pistol_shoot},
        {W::eu_machinegun_4, A::eu_machinegun_atstand, A::eu_machinegun_atstand, A::eu_machinegun_overlay_run,
         A::eu_machinegun_shoot},
        {W::eu_shotgun, A::eu_shotgun_atstand, A::eu_shotgun_atstand, A::eu_shotgun_overlay_run,
         A::eu_shotgun_shoot},
        {W::eu_bow, A::eu_crossbow_stand, A::eu_crossbow_atstand, A::eu_crossbow_overlay_run,
         A::eu_crossbow_shoot},
    };
    // A fresh model and fighter for each row keep the clip played for one weapon from satisfying
    // the checks of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.weapon));
        AnimControl* model = Model("Model/man_01_new");
        TestFighter* fighter = Own(model, EuCharacter::eu_man);
        // With this flag set, bare hands are expected to stand in eu_player_stand. The next test
        // leaves it alone and expects eu_prisoner_stand_standard.
        fighter->m_bPlayer = true;
        EXPECT_EQ(AnimControl::GetWeaponStandAnim(c.weapon), c.stand);
        EXPECT_EQ(AnimControl::GetWeaponAtStandAnim(c.weapon), c.atStand);
        EXPECT_EQ(AnimControl::GetWeaponRunAnim(c.weapon), c.run);

        model->PlayStandAnim(c.weapon);
        EXPECT_EQ(model->m_euPlayingAnim, c.stand);
        model->PlayAtStandAnim(c.weapon);
        EXPECT_EQ(model->m_euPlayingAnim, c.atStand);

        // The attack clip's duration, once the weapon's clips are loaded.
        model->PlayAnim(c.attack);
        const float duration = model->GetAttackAnimDuraion(c.weapon);
        // The equality below would also hold if both durations were 0, which is what eu_null
        // gives, so a lower bound is needed as well.
        EXPECT_GT(duration, 0.1f);
        EXPECT_FLOAT_EQ(duration, model->GetAnimDurationTime(c.attack));
    }
}

TEST_F(WeaponAnimTest, KindsWithoutStancesFallBackOrSayWhy) {
    AnimControl* model = Model();
    Own(model);
    engine::LogCapture log;
    model->PlayStandAnim(W::eu_null);
    EXPECT_TRUE(log.Contains("eu_null other idle"));
    // The refused kind leaves no clip behind: the field reads eu_default, not some substitute
    // stand.
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_default);
    EXPECT_FLOAT_EQ(model->GetAttackAnimDuraion(W::eu_null), 0.0f);
    EXPECT_EQ(AnimControl::GetWeaponAtStandAnim(W::eu_null), A::eu_prisoner_stand_standard);
    EXPECT_EQ(AnimControl::GetWeaponAttackAnim(W::eu_knife), A::eu_pistol_shoot);
    // An NPC's bare-hand idle is the prisoner's stand.
    model->PlayStandAnim(W::eu_bare_handed);
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_prisoner_stand_standard);
}

TEST_F(WeaponAnimTest, TheBareHandComboRunsOnRealTime) {
    AnimControl* model = Model();
    Own(model);
    model->AddBareHandAnimClip();
    struct Tap {
        float waitBefore;  // seconds
        bool kick;
        A clip;
        AnimControl::EuAttackArmLeg limb;
    };
    using L = AnimControl::EuAttackArmLeg;
    // A tap 0.5 s after the last moves on one clip, from first to second to third, and a tap after
    // the third starts again at the first. A gap of 1.2 s also restarts the combo, as the fourth
    // row shows. A kick jumps to the third clip, here straight from the first, and the tap after
    // it is a first punch again.
    const Tap taps[] = {
        {0.0f, false, A::eu_attack1_1, L::eu_right_punching},
        {0.5f, false, A::eu_attack1_2, L::eu_left_punching},
        {0.5f, false, A::eu_attack1_3, L::eu_right_legs},
        {1.2f, false, A::eu_attack1_1, L::eu_right_punching},
        {0.5f, true, A::eu_attack1_3, L::eu_right_legs},
        {0.5f, false, A::eu_attack1_1, L::eu_right_punching},
        {0.5f, false, A::eu_attack1_2, L::eu_left_punching},
    };
    // The first tap then comes at least 3 s after that starting value, well past the 1.2 s gap
    // that restarts the combo.
    Seconds(2);  // the last tap time starts at -1
    for (const Tap& t : taps) {
        Seconds(t.waitBefore);
        EXPECT_FLOAT_EQ(model->PlayAttackAnim(t.kick), 0.0f);
        EXPECT_EQ(model->m_euPlayingAnim, t.clip);
        EXPECT_EQ(model->m_euAttackArmLeg, t.limb);
        // Asking for the clip must not advance the combo, or the next row would find it one step
        // too far.
        EXPECT_EQ(model->BareHandAttackAnim(), t.clip);
    }
    // The gap is real time: a slowed game clock does not stretch it.
    engine::Time::SetTimeScale(0.1f);
    Seconds(0.5f);
    // The table ended on eu_attack1_2, so a tap that still counts as part of the combo gives the
    // third clip.
    model->PlayAttackAnim(false);
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_attack1_3);
    // The scale is set on the engine's clock and not on the model, so it is put back before the
    // test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(WeaponAnimTest, AMovingPlayerAlwaysStartsWithTheRightPunch) {
    AnimControl* model = Model("Model/man_01_new", "Player");
    Frame();
    model->PlayAttackAnim(false);
    Seconds(0.3f);
    RunningPlayer();
    // For a fighter standing still a quick second tap would go on to eu_attack1_2, as the combo
    // table shows. Running makes it start over at eu_attack1_1.
    model->PlayAttackAnim(false);
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_attack1_1);
}

TEST_F(WeaponAnimTest, AttackMixingPutsTheClipOnLayerThreeAboveTheSpineForItsDuration) {
    AnimControl* model = Model("Model/man_01_new", "Player");
    TestFighter* fighter = Own(model, EuCharacter::eu_man);
    RunningPlayer();
    model->AddBaseAnimClip();
    model->AddKnifeAnimClip();
    Frame();
    // The run has to be playing before the attack is mixed in, since the later checks expect it to
    // carry on underneath and to outlast the attack.
    model->PlayAnim(A::eu_running);

    EXPECT_FALSE(model->BeginAttackAnimMixing(A::eu_attack1_3));  // a kick is never mixed
    EXPECT_FALSE(model->BeginAttackAnimMixing(A::eu_pistol_shoot));
    ASSERT_TRUE(model->BeginAttackAnimMixing(A::eu_knife_attack));
    // A second begin is refused while the first mixing lasts, even for the same clip, so callers
    // must look at the result.
    EXPECT_FALSE(model->BeginAttackAnimMixing(A::eu_knife_attack));
    engine::AnimationState* knife = State(model, "knife_attack");
    EXPECT_EQ(knife->layer(), 3);
    // The attack clip is limited to the spine and what hangs below it: it reaches the right hand
    // but not the upper leg, which stays with the run.
    EXPECT_TRUE(knife->Drives(model->_trsSpine.Get()));
    EXPECT_TRUE(knife->Drives(model->_trsRightHand.Get()));
    EXPECT_FALSE(knife->Drives(model->transform()->FindDeep("LeftUpLeg")));
    EXPECT_TRUE(Playing(model, "manRun"));  // the legs keep running
    // The mixing stops 0.155 s before the clip does, so a clip of 1 s would be mixed for 0.845 s.
    const float mixing = knife->length() - 0.155f;
    EXPECT_FLOAT_EQ(model->_fEndMixingAttackAnimTime, mixing);
    EXPECT_TRUE(model->IsAnimMixing());

    model->BeginRunAnimMixing(W::eu_pistol_1);  // refused while an attack is mixed
    EXPECT_FALSE(model->m_bMixingRunAnim);

    Seconds(mixing + 0.05f);
    EXPECT_FALSE(model->m_bMixingAttackAnim);
    // Layer and bone limits are both undone at the end. If the limits stayed, the same clip played
    // normally later would still leave the legs out.
    EXPECT_EQ(knife->layer(), 0);
    EXPECT_FALSE(knife->hasMixingTransforms());
    EXPECT_TRUE(Playing(model, "manRun"));
    // A timer below zero means that no attack mixing is pending, and IsAnimMixing reads false
    // again.
    EXPECT_LT(model->_fEndMixingAttackAnimTime, 0.0f);
    EXPECT_FALSE(model->IsAnimMixing());
    (void)fighter;
}

TEST_F(WeaponAnimTest, EndingAttackMixingEarlyKeepsItsTimer) {
    AnimControl* model = Model("Model/man_01_new", "Player");
    Own(model, EuCharacter::eu_man);
    model->AddBareHandAnimClip();
    Frame();
    ASSERT_TRUE(model->BeginAttackAnimMixing(A::eu_attack1_2));
    EXPECT_EQ(model->m_euAttackArmLeg, AnimControl::EuAttackArmLeg::eu_left_punching);
    const float left = model->_fEndMixingAttackAnimTime;
    model->EndAttackAnimMixing();
    EXPECT_FALSE(model->m_bMixingAttackAnim);
    EXPECT_FLOAT_EQ(model->_fEndMixingAttackAnimTime, left);
    // Ending early clears the flag but not the timer, and IsAnimMixing still answers true while
    // time is left. Code that must know whether an attack is being mixed right now has to read
    // m_bMixingAttackAnim.
    EXPECT_TRUE(model->IsAnimMixing());
}

TEST_F(WeaponAnimTest, RunMixingLoopsTheGunRunAboveTheSpineAndHandsBackToTheStand) {
    AnimControl* model = Model("Model/man_01_new", "Player");
    Own(model, EuCharacter::eu_man);
    model->AddSubmachinegunAnimClip();
    Frame();
    model->PlayAnim(A::eu_running);
    model->BeginRunAnimMixing(W::eu_machinegun);
    engine::AnimationState* run = State(model, "ak47_run");
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(model->m_bMixingRunAnim);
    EXPECT_EQ(run->layer(), 3);
    EXPECT_EQ(run->wrapMode(), engine::WrapMode::Loop);  // its rule plays once
    EXPECT_TRUE(run->Drives(model->_trsSpine1.Get()));
    EXPECT_FALSE(run->Drives(model->transform()->FindDeep("RightLeg")));
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_machinegun_overlay_run);
    Seconds(1);
    EXPECT_TRUE(Playing(model, "ak47_run"));

    // An attack takes over: the run clip loses its root but keeps its layer.
    model->AddBareHandAnimClip();
    ASSERT_TRUE(model->BeginAttackAnimMixing(A::eu_attack1_1));
    EXPECT_FALSE(model->m_bMixingRunAnim);
    EXPECT_FALSE(run->hasMixingTransforms());
    EXPECT_EQ(run->layer(), 3);
    model->EndAttackAnimMixing();

    // The attack has to be ended first, because a run mixing is refused while an attack is mixed.
    model->BeginRunAnimMixing(W::eu_machinegun);
    // Ending the run mixing takes back what beginning it changed: layer 3 returns to 0, Loop
    // returns to Once and the stored clip name is cleared. The stand passed in then becomes the
    // playing clip.
    model->EndRunAnimMixing(A::eu_machinegun_atstand);
    EXPECT_EQ(run->layer(), 0);
    EXPECT_EQ(run->wrapMode(), engine::WrapMode::Once);
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_machinegun_atstand);
    EXPECT_TRUE(model->m_strMixingAnim.empty());
}

TEST_F(WeaponAnimTest, ADeathEndsBothMixings) {
    AnimControl* model = Model("Model/man_01_new", "Player");
    Own(model, EuCharacter::eu_man);
    Frame();
    model->BeginRunAnimMixing(W::eu_pistol_1);
    // No end call is made here, so PlayAnim itself has to drop the run mixing. Left on layer 3,
    // the gun run would cover the upper body of the death clip.
    model->PlayAnim(A::eu_death_front);
    EXPECT_FALSE(model->m_bMixingRunAnim);
    EXPECT_FALSE(Playing(model, "pistol_overlay_run"));
    EXPECT_EQ(State(model, "pistol_overlay_run")->layer(), 0);
}

TEST_F(WeaponAnimTest, TimedFollowUpsPlayTheStandAfterTheClip) {
    AnimControl* model = Model();
    TestFighter* fighter = Own(model);
    model->AddPistolAnimClip();
    model->PlayAnim(A::eu_pistol_shoot);
    // Given a clip instead of a weapon, this call does not switch at once. It stores the stand in
    // delayPlayAnim, plays it when the given clip's time is up, and then resets the field to
    // eu_default.
    model->PlayAtStandAnim(A::eu_pistol_shoot);
    EXPECT_EQ(model->delayPlayAnim, A::eu_pistol_atstand);
    Seconds(model->GetAnimDurationTime(A::eu_pistol_shoot) + 0.05f);
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_pistol_atstand);
    EXPECT_EQ(model->delayPlayAnim, A::eu_default);

    model->DelayPlayAttackIdle(A::eu_pistol_shoot);
    model->CancelPlayAttackIdle();
    // Scheduling again after a cancel leaves a single call. A cancel that did nothing could let
    // both timers fire.
    model->DelayPlayAttackIdle(A::eu_pistol_shoot);
    Seconds(1);
    EXPECT_EQ(fighter->attackIdleCalls, 1);

    model->PortPistol();
    EXPECT_TRUE(model->IsCompletePlayPortAnim());
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_pistol_raise);
    Seconds(model->GetAnimDurationTime(A::eu_pistol_atstand) + 0.05f);
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_pistol_atstand);
}

TEST_F(WeaponAnimTest, TheUpperBodyTwistIsSharedOverThreeBones) {
    AnimControl* model = Model("Model/man_01_new");
    engine::Transform* spines[] = {model->_trsSpine.Get(), model->_trsSpine1.Get(), model->_trsSpine2.Get()};
    model->RotateUpBodyBone({0, 90, 0});
    // Each bone turns by a third on top of its parent's turn.
    EXPECT_NEAR(spines[0]->eulerAngles().y, 30, 0.1f);
    EXPECT_NEAR(spines[1]->eulerAngles().y, 60, 0.1f);
    // The last bone turns 30 degrees itself and inherits 60, which gives the full 90 asked for.
    EXPECT_NEAR(spines[2]->eulerAngles().y, 90, 0.1f);
}

}  // namespace
