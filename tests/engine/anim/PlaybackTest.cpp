// Playing single clips: wrap modes at the ends, negative speed, time scale, play and stop rules.
#include "AnimFixture.h"

using engine::PlayMode;
using engine::WrapMode;

namespace {

// Checks how clip time advances, wraps and stops, and how that shows on the bones. Most tests add
// ramp clips that move a bone's x from 0 to 1 over their length, so x reads back the clip
// position. They play a clip by name, step frames of 0.125 s, and compare the state's time, the
// play flag and the bone.
class PlaybackTest : public AnimTest {};

TEST_F(PlaybackTest, OnceClipPosesItsLastFrameThenStopsAndRewinds) {
    anim->AddClip(Ramp("hit", 0.5f, WrapMode::Once, {"Hips/Leg"}));
    ASSERT_TRUE(anim->Play("hit"));
    // Two frames are 0.25 s, half of the 0.5 s clip, so normalized time and bone x are both 0.5.
    Frames(2);
    EXPECT_TRUE(anim->IsPlaying("hit"));
    EXPECT_FLOAT_EQ(anim->state("hit")->normalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 0.5f);
    Frames(2);  // reaches 0.5 s: the end frame is posed, then the state stops
    EXPECT_FALSE(anim->IsPlaying("hit"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(leg->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(anim->state("hit")->time(), 0.0f);
    Frames(2);  // a stopped clip leaves the bone alone
    EXPECT_FLOAT_EQ(leg->localPosition().x, 1.0f);
    // Playing it again starts from the beginning.
    anim->Play("hit");
    // One frame gives 0.125 / 0.5 = 0.25, which holds only if the clip restarts from zero.
    Frames(1);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 0.25f);
}

TEST_F(PlaybackTest, ATrackAddedWhileTheClipPlaysPosesItsBoneFromTheNextFrame) {
    auto clip = Ramp("walk", 1, WrapMode::Loop, {"Hips/Leg"});
    anim->AddClip(clip);
    ASSERT_TRUE(anim->Play("walk"));
    Frames(2);
    engine::BoneTrack track;
    track.path = "Hips/Spine/Arm";
    track.times = {0, 1};
    track.positions = {{0, 5, 0}, {0, 5, 0}};
    // The clip is already playing here and Play isn't called again, so the component has to pick
    // up the new track by itself. Both keys hold y = 5, which makes the arm's result independent
    // of the clip time.
    ASSERT_TRUE(clip->AddTrack(track));
    Frames(1);
    EXPECT_FLOAT_EQ(arm->localPosition().y, 5.0f);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 0.375f);
}

TEST_F(PlaybackTest, WrapModesAtAndPastTheEnd) {
    struct Case {
        WrapMode wrap;
        int frames;   // of 0.125 s on a 0.5 s clip
        float poseX;  // bone x after those frames
        bool playing;
        float normalizedTime;
    };
    // Normalized time is frames * 0.125 / 0.5. Five frames give 1.25: Loop poses the fraction
    // 0.25, while PingPong mirrors it to 2 - 1.25 = 0.75.
    const Case cases[] = {
        {WrapMode::Loop, 5, 0.25f, true, 1.25f},        // keeps counting past the length
        {WrapMode::PingPong, 5, 0.75f, true, 1.25f},    // on its way back
        {WrapMode::PingPong, 8, 0.0f, true, 2.0f},      // back at the start
        {WrapMode::ClampForever, 6, 1.0f, true, 1.5f},  // holds the last frame, still playing
        {WrapMode::Once, 6, 1.0f, false, 0.0f},         // stopped and rewound
        {WrapMode::Default, 6, 1.0f, false, 0.0f},      // the component's default is once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::WrapModeName(c.wrap) + std::string(" after ") + std::to_string(c.frames));
        // Every case reuses the name "c" and expects times counted from zero, so adding a clip
        // under a used name must not carry over the previous case's time.
        anim->AddClip(Ramp("c", 0.5f, c.wrap, {"Hips/Leg"}));
        anim->Play("c");
        Frames(c.frames);
        EXPECT_NEAR(leg->localPosition().x, c.poseX, 1e-5);
        EXPECT_EQ(anim->IsPlaying("c"), c.playing);
        EXPECT_NEAR(anim->state("c")->normalizedTime(), c.normalizedTime, 1e-5);
    }
}

TEST_F(PlaybackTest, NegativeSpeedPlaysBackwardsFromTheEndAndStopsAtTheStart) {
    anim->AddClip(Ramp("fall", 1.0f, WrapMode::Once, {"Hips/Leg"}));
    auto* s = anim->state("fall");
    s->SetSpeed(-2);
    // The start time is set before Play, which must keep it. At speed -2 a frame goes back 0.25 s,
    // so the first poses 0.75 and the fourth reaches 0.
    s->SetNormalizedTime(1);
    anim->Play("fall");
    Frames(1);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 0.75f);
    EXPECT_TRUE(anim->IsPlaying("fall"));
    Frames(3);  // reaches 0: posed at the start, then stopped
    EXPECT_FLOAT_EQ(leg->localPosition().x, 0.0f);
    EXPECT_FALSE(anim->IsPlaying("fall"));
}

TEST_F(PlaybackTest, ClipTimeFollowsTheScaledGameClock) {
    anim->AddClip(Ramp("walk", 4.0f, WrapMode::Loop, {"Hips/Leg"}));
    anim->Play("walk");
    engine::Time::SetTimeScale(0.5f);
    // Four frames at half scale add 4 * 0.125 * 0.5 = 0.25 s. Scale 0 then adds nothing, and two
    // frames at full scale add another 0.25 s.
    Frames(4);
    EXPECT_FLOAT_EQ(anim->state("walk")->time(), 0.25f);
    engine::Time::SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(anim->state("walk")->time(), 0.25f);
    engine::Time::SetTimeScale(1);
    Frames(2);
    EXPECT_FLOAT_EQ(anim->state("walk")->time(), 0.5f);
}

TEST_F(PlaybackTest, PlayKeepsAPlayingClipsTimeAndStopsOnlyItsLayerUnlessAskedForAll) {
    anim->AddClip(Ramp("run", 2, WrapMode::Loop, {"Hips/Leg"}));
    anim->AddClip(Ramp("idle", 2, WrapMode::Loop, {"Hips/Leg"}));
    anim->AddClip(Ramp("aim", 2, WrapMode::Loop, {"Hips/Spine"}));
    // On its own layer "aim" survives Play("idle"), which stops only the clips sharing the layer
    // of "idle"; StopAll below reaches across layers.
    anim->state("aim")->SetLayer(3);
    anim->Play("run");
    anim->Play("aim");
    Frames(2);
    anim->Play("run");  // already playing: no rewind
    EXPECT_FLOAT_EQ(anim->state("run")->time(), 0.25f);
    anim->Play("idle");
    EXPECT_FALSE(anim->IsPlaying("run"));
    EXPECT_FLOAT_EQ(anim->state("run")->time(), 0.0f) << "stopping rewinds";
    EXPECT_TRUE(anim->IsPlaying("aim")) << "another layer keeps playing";
    anim->Play("run", PlayMode::StopAll);
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_FALSE(anim->IsPlaying("aim"));
}

TEST_F(PlaybackTest, UnknownClipsAreRefusedWithOneLogLine) {
    engine::LogCapture log;
    EXPECT_FALSE(anim->Play("nothing"));
    anim->CrossFade("nothing");
    // Play and CrossFade both fail on the same name, yet share one log line. The state lookup
    // returns null for such a name, so callers must check it before use.
    EXPECT_EQ(log.Count("no clip \"nothing\""), 1);
    EXPECT_TRUE(log.Contains("Model"));
    EXPECT_FALSE(anim->IsPlaying("nothing"));
    EXPECT_EQ(anim->state("nothing"), nullptr);
}

TEST_F(PlaybackTest, DisabledComponentOrInactiveModelDoesNotAdvance) {
    anim->AddClip(Ramp("walk", 4.0f, WrapMode::Loop, {"Hips/Leg"}));
    anim->Play("walk");
    anim->SetEnabled(false);
    // Either switch alone freezes the clip at time 0 without stopping it. Once both are on again,
    // two frames bring it to 0.25 s without another Play.
    Frames(2);
    EXPECT_FLOAT_EQ(anim->state("walk")->time(), 0.0f);
    anim->SetEnabled(true);
    model->SetActive(false);
    Frames(2);
    EXPECT_FLOAT_EQ(anim->state("walk")->time(), 0.0f);
    model->SetActive(true);
    Frames(2);
    EXPECT_FLOAT_EQ(anim->state("walk")->time(), 0.25f);
}

TEST_F(PlaybackTest, AStateSwitchedByItselfOrRemovedWhilePlayingTakesEffectAtOnce) {
    anim->AddClip(Ramp("walk", 4.0f, WrapMode::Loop, {"Hips/Leg"}));
    anim->AddClip(Ramp("idle", 4.0f, WrapMode::Loop, {"Hips/Spine"}));
    anim->Play("idle");
    Frames(1);
    engine::AnimationState* walk = anim->state("walk");
    // Enabling a state directly bypasses Play, so the test gives it a weight itself and "idle"
    // isn't stopped. "idle" drives only the spine, which leaves the leg to "walk" alone.
    walk->SetWeight(1);
    walk->SetEnabled(true);
    Frames(1);
    EXPECT_FLOAT_EQ(walk->time(), 0.125f);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 0.125f / 4);
    // Disabling a state this way pauses it: the time stays at 0.125, whereas a clip stopped by
    // Play rewinds to 0. Enabling it again continues to 0.25.
    walk->SetEnabled(false);
    Frames(2);
    EXPECT_FLOAT_EQ(walk->time(), 0.125f);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 0.125f / 4);
    walk->SetEnabled(true);
    Frames(1);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 0.25f / 4);
    // Gone while playing: nothing poses the leg any more, and the other clip plays on.
    anim->RemoveClip("walk");
    // The ramp stays within 0 to 1, so 7 survives only if nothing writes to the leg.
    leg->SetLocalPosition({7, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 7.0f);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // "idle" ran through all the frames of this test: 1 + 1 + 2 + 1 + 2 = 7.
    EXPECT_FLOAT_EQ(anim->state("idle")->time(), 7 * 0.125f);
}

}  // namespace
