/*
 * Plays animation keys on models and checks which clip runs, with what weight, speed and time, and
 * which key m_euPlayingAnim holds afterwards. A test gets a model from the fixture, in most cases
 * gives it a fighter with Own, and then steps frames, because fades and clip ends show only as
 * time passes. Much of what is pinned down is precedence: a death, a sneak kill and a roll each
 * refuse certain later keys, and the tests show what lifts a refusal. Other tests cover per-model
 * speeds and logging, pausing, and the questions other code asks about hits and attacks.
 */
#include "CharacterFixture.h"
#include "characters/animation/AnimControl.h"
#include "characters/animation/ListenerRenderer.h"
#include "characters/states/PlayerAttackState.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace {

using A = EuCharacterAnim;

class AnimControlTest : public CharacterTest {};

TEST_F(AnimControlTest, TheFirstAnimationStartsAtOnceAndLaterOnesCrossFadeByCategory) {
    AnimControl* model = Model();
    Own(model);
    Frame();
    model->PlayAnim(A::eu_walk);  // a fade of 0.2, but nothing plays yet
    EXPECT_FLOAT_EQ(State(model, "manWalk")->weight(), 1.0f);
    Frames(30);

    struct Case {
        A key;
        const char* clip;
        bool atOnce;
    };
    const Case cases[] = {
        {A::eu_running, "manRun", false},            // move: cross-fade
        {A::eu_attack1_1, "attack1_1", true},        // attack: at once
        {A::eu_pistol_shoot, "pistol_shoot", true},  // attack, and named to start at once
        {A::eu_open_cabinet, "open_cabinet", true},  // other, named to start at once
        {A::eu_prisoner_sit, "prisoner_sit", false},
        {A::eu_baton_atstand, "baton_atstand", true},  // a fade of 0 switches at once
    };
    // Each case starts from a walk that has had 30 frames to settle, so whatever is left of
    // manWalk afterwards comes from the switch to the new key and not from an earlier fade.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        model->PlayAnim(A::eu_walk);
        Frames(30);
        model->PlayAnim(c.key);
        Frame();
        EXPECT_TRUE(Playing(model, c.clip));
        // One frame in, a cross-fade still has both clips playing, with the new one below full
        // weight; a switch at once has already dropped manWalk.
        EXPECT_EQ(Playing(model, "manWalk"), !c.atOnce);
        if (!c.atOnce) {
            EXPECT_LT(State(model, c.clip)->weight(), 1.0f);
        }
        EXPECT_EQ(model->m_euPlayingAnim, c.key);
        model->ResetData();
        model->PlayAnim(A::eu_walk);
    }
}

TEST_F(AnimControlTest, KeysWithoutARuleGetNeutralAnswers) {
    AnimControl* model = Model();
    // The capture has to exist before the first PlayAnim, whose message is checked at the end.
    engine::LogCapture log;
    model->PlayAnim(A::eu_stand);
    // A key without a rule is not remembered as the current one, so the field keeps its starting
    // value.
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_default);
    EXPECT_FALSE(model->IsPlayingAnim(A::eu_default));
    EXPECT_EQ(model->GetAnim(A::eu_stand), nullptr);
    EXPECT_FLOAT_EQ(model->GetAnimNormalizedTime(A::eu_stand), 1.0f);  // hit windows read it as done
    EXPECT_FLOAT_EQ(model->GetAnimDurationTime(A::eu_stand), 0.0f);
    EXPECT_FLOAT_EQ(model->GetAnimSpeed(A::eu_default), -1.0f);
    EXPECT_FLOAT_EQ(model->GetAnimWeight(A::eu_stand), 0.0f);
    EXPECT_TRUE(log.Contains("not find this anim type : eu_stand"));
}

TEST_F(AnimControlTest, NothingButInitEndsADeath) {
    AnimControl* model = Model();
    TestFighter* fighter = Own(model);
    model->PlayAnim(A::eu_walk);
    // The first death stands: the walk and even the second death key below are refused, and
    // m_euPlayingAnim keeps eu_death_front.
    model->PlayAnim(A::eu_death_front);
    Frames(30);
    EXPECT_TRUE(model->IsPlayingDieAnim());
    model->PlayAnim(A::eu_walk);
    model->PlayAnim(A::eu_death_back);
    Frames(30);
    EXPECT_FALSE(Playing(model, "manWalk"));
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_death_front);

    // A dead fighter plays nothing but death clips, even after the reset.
    fighter->m_fHp = 0;
    // The reset lifts the lock of the first death, which is why another death clip can play below.
    // The walk is still refused because the fighter's health is 0.
    model->ResetData();
    model->PlayAnim(A::eu_walk);
    EXPECT_FALSE(Playing(model, "manWalk"));
    model->PlayAnim(A::eu_die_shot_left);
    EXPECT_TRUE(Playing(model, "die_shot_left"));

    // Health goes up before the walk is tried, since zero health bars it on its own, whatever has
    // been reset.
    fighter->m_fHp = 100;
    model->Init();
    model->PlayAnim(A::eu_walk);
    EXPECT_TRUE(Playing(model, "manWalk"));
}

TEST_F(AnimControlTest, ASneakKillClipLocksTheKillersModelUntilItEnds) {
    AnimControl* killer = Model("Model/man_01_new");
    Own(killer, EuCharacter::eu_man);
    killer->AddSpecialAttackAnimClip();
    killer->PlayAnim(A::eu_knife_special_attack);
    Frame();
    EXPECT_EQ(killer->strSneakAttack, "sneak_by_knife");
    // One key of each kind is tried: a move, a hit, a death and an attack. Unlike a roll, this
    // clip holds out even against a death.
    for (A other : {A::eu_walk, A::eu_gethit_left, A::eu_death_back, A::eu_attack1_1}) {
        killer->PlayAnim(other);
        EXPECT_EQ(killer->m_euPlayingAnim, A::eu_knife_special_attack) << EnumToString(other);
    }
    // The duration already allows for the clip's speed, so a tenth of a second more is surely past
    // its end. The lock then opens by itself, with no ResetData or Init.
    Seconds(killer->GetAnimDurationTime(A::eu_knife_special_attack) + 0.1f);
    killer->PlayAnim(A::eu_walk);
    EXPECT_EQ(killer->m_euPlayingAnim, A::eu_walk);
}

TEST_F(AnimControlTest, ARollShrugsOffHitsButNotDeath) {
    AnimControl* model = Model("Model/man_01_new");
    Own(model, EuCharacter::eu_man);
    const float roll = model->PlayRollFront();
    EXPECT_FLOAT_EQ(roll, 0.0f);  // the roll clip was not loaded before it played
    Frame();
    // The same call now returns a real length, as the clip is loaded by this time. A caller that
    // times the roll by the first answer would get 0.
    EXPECT_GT(model->PlayRollFront(), 0.5f);
    model->PlayAnim(A::eu_gethit_left);
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_roll_front);
    model->PlayAnim(A::eu_die_shot_front);
    EXPECT_EQ(model->m_euPlayingAnim, A::eu_die_shot_front);
}

TEST_F(AnimControlTest, TheDoctorPlaysHerOwnClipsForFiveKeysAndIgnoresTheRest) {
    AnimControl* doctor = Model("Model/FemaleDoctor");
    Own(doctor, EuCharacter::eu_female_doctor);
    Frame();
    struct Case {
        A key;
        const char* clip;  // null: nothing plays
    };
    const Case cases[] = {
        {A::eu_stand, "female_doctor_stand2"},
        {A::eu_walk, "female_doctor_walk"},
        {A::eu_prisoner_stand_standard, "female_doctor_stand2"},
        {A::eu_talk_threw_hand, "female_doctor_talk"},
        {A::eu_prisoner_stand_holdthechest, "female_doctor_stand1"},
        {A::eu_death_front, nullptr},
        {A::eu_gethit_left, nullptr},
        {A::eu_running, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.key));
        // Without this stop, a clip from the case before would still be playing and the cases that
        // expect silence would fail.
        doctor->animation()->Stop();
        doctor->PlayAnim(c.key);
        if (c.clip)
            EXPECT_TRUE(Playing(doctor, c.clip));
        else
            EXPECT_FALSE(doctor->animation()->isPlaying());
        // Her clips don't touch the current key, so m_euPlayingAnim can't tell what she is
        // playing.
        EXPECT_EQ(doctor->m_euPlayingAnim, A::eu_default);
    }
    EXPECT_FLOAT_EQ(State(doctor, "female_doctor_walk")->speed(), 0.8f);
    EXPECT_EQ(State(doctor, "die_front"), nullptr);  // nothing is loaded for her
}

TEST_F(AnimControlTest, GettingUpPlaysTheFallBackwardsFromItsEnd) {
    AnimControl* model = Model();
    Own(model);
    model->PlayAnim(A::eu_stand_to_falldown);
    Seconds(1.2f);
    model->PlayAnim(A::eu_falldown_to_stand);
    // Both keys share this one clip. Getting up runs it at speed -1, so it has to start from
    // normalized time 1; from 0 there would be nothing left to play backwards.
    engine::AnimationState* s = State(model, "stand_to_falldown");
    EXPECT_FLOAT_EQ(s->normalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(s->speed(), -1.0f);
    Frames(6);
    EXPECT_TRUE(s->enabled());
    EXPECT_LT(s->normalizedTime(), 1.0f);
}

TEST_F(AnimControlTest, SpeedChangesStayOnTheirOwnModel) {
    // Both models come from the same resource, so a speed kept with the resource instead of the
    // model would show up on the other one.
    AnimControl* a = Model("Model/Police_1");
    AnimControl* b = Model("Model/Police_1");
    a->SetAnimSpeed(A::eu_running, 1.7f);
    b->AdjustAnimSpeed(A::eu_walk, 0.6f);
    EXPECT_FLOAT_EQ(a->GetAnimSpeed(A::eu_running), 1.7f);
    EXPECT_FLOAT_EQ(b->GetAnimSpeed(A::eu_running), 1.0f);
    EXPECT_FLOAT_EQ(a->GetAnimSpeed(A::eu_walk), 1.0f);
    a->PlayAnim(A::eu_running);
    EXPECT_FLOAT_EQ(State(a, "manRun")->speed(), 1.7f);
    // A faster clip takes less time: at speed 1.7, a clip 3.4 seconds long would be reported as 2
    // seconds.
    EXPECT_FLOAT_EQ(a->GetAnimDurationTime(A::eu_running), State(a, "manRun")->length() / 1.7f);
}

TEST_F(AnimControlTest, AMissingClipPlaysNothingAndIsLoggedOncePerModelAndKey) {
    AnimControl* a = Model();
    AnimControl* b = Model();
    // The rule for the key stays and only its clip name is spoiled, so this takes another path
    // than a key without a rule.
    for (auto* m : {a, b}) m->m_dictAnim.at(A::eu_walk).m_strName = "no_such_clip";
    engine::LogCapture log;
    for (int i = 0; i < 5; ++i) {
        a->PlayAnim(A::eu_walk);
        b->PlayAnim(A::eu_walk);
        Frame();
    }
    // Ten requests leave two lines, one for each model; a single shared record of what was logged
    // would give one.
    EXPECT_EQ(log.Count("no clip no_such_clip for eu_walk"), 2);
    EXPECT_FALSE(a->animation()->isPlaying());
}

TEST_F(AnimControlTest, PauseKeepsADeathPoseAndResumePlaysTheCurrentAnimation) {
    AnimControl* model = Model();
    Own(model);
    model->PlayAnim(A::eu_prisoner_sit);
    model->SetPause();
    EXPECT_FALSE(model->animation()->isPlaying());
    // Resume takes the clip from the key that was current when the pause stopped it, so the caller
    // need not name it again.
    model->SetResume();
    EXPECT_TRUE(Playing(model, "prisoner_sit"));
    model->PlayAnim(A::eu_death_back);
    model->SetPause();
    EXPECT_TRUE(Playing(model, "die_back"));
}

TEST_F(AnimControlTest, HitQuestionsAndTheLastFramePose) {
    AnimControl* model = Model();
    Own(model);
    engine::LogCapture log;
    EXPECT_FALSE(model->IsPlayGetHit());
    // Asking before anything has played is answered with false, but it leaves a log line naming
    // the default key.
    EXPECT_TRUE(log.Contains("eu_default"));
    model->PlayAnim(A::eu_gethit_right);
    EXPECT_TRUE(model->IsPlayGetHit());
    model->PlayToLastFrame(A::eu_prisoner_lay_ground);
    EXPECT_TRUE(Playing(model, "man_lay_ground"));
    // No frame is stepped after the call, so the pose is set at the end directly and not reached
    // by playing the clip.
    EXPECT_FLOAT_EQ(model->GetAnimNormalizedTime(A::eu_prisoner_lay_ground), 1.0f);
}

TEST_F(AnimControlTest, IsAttackingCoversARunningPlayer) {
    AnimControl* player = Model("Model/man_01_new", "Player");
    AnimControl* npc = Model("Model/Prisoner_2", "npc");
    PlayerMgr* mgr = engine::GameObject::Create("PlayerMgr")->AddComponent<PlayerMgr>();
    Frame();
    EXPECT_TRUE(player->m_bPlayerAnim);
    EXPECT_FALSE(npc->m_bPlayerAnim);
    for (AnimControl* m : {player, npc}) m->PlayAnim(A::eu_running);
    EXPECT_TRUE(player->IsAttacking());
    // The same running clip counts as an attack for the player only; the NPC needs an attack clip,
    // as the last check shows.
    EXPECT_FALSE(npc->IsAttacking());
    player->PlayAnim(A::eu_prisoner_stand_standard);
    Frames(30);
    EXPECT_FALSE(player->IsAttacking());
    // The standing clip is unchanged here, so the answer now comes from the manager's attack state
    // and not from the animation.
    ASSERT_TRUE(mgr->m_oAttackState->ShiftState(EuAttackInterface::eu_ranged_attack));
    EXPECT_TRUE(player->IsAttacking());
    npc->PlayAnim(A::eu_attack1_2);
    EXPECT_TRUE(npc->IsAttacking());
}

TEST_F(AnimControlTest, TheVisibilityListenerSitsOnTheRenderer) {
    AnimControl* model = Model();
    ASSERT_NE(model->render.Get(), nullptr);
    EXPECT_NE(model->render->gameObject()->GetComponent<ListenerRenderer>(), nullptr);
    // No frame has been stepped yet, and until then the model counts as out of view.
    EXPECT_FALSE(model->IsVisible());
}

}  // namespace
