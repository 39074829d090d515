// Sources on the frame clock: ending by clip length, loops, pitch, pauses, one-shots, and the
// time scale that does not stretch sounds.
#include "AudioFixture.h"
#include "engine/core/Template.h"

namespace {

class AudioSourceTest : public AudioTest {};

// Three frames make 0.375 s; the fourth reaches the length of 0.5 s, which ends the clip and
// rewinds it to 0. Scale 0 must give the same result, so a sound runs out even while game time
// stands still.
TEST_F(AudioSourceTest, ASourceEndsAfterItsClipLengthOfRealTimeWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.1f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        auto* s = Source("s", Clip("shot", 0.5f));
        s->Play();
        Frames(3);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0.375f);
        Frames(1);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0.0f);
    }
}

// At pitch 2 each frame advances 0.25 s, so two frames use up the 0.5 s clip. The loop has run 5 *
// 0.125 = 0.625 s by the end and wraps to 0.125.
TEST_F(AudioSourceTest, LoopsWrapAndPitchChangesTheRate) {
    auto* loop = Source("loop", Clip("run", 0.5f));
    loop->SetLoop(true);
    auto* fast = Source("fast", Clip("shot", 0.5f));
    fast->SetPitch(2);
    loop->Play();
    fast->Play();
    Frames(2);
    EXPECT_FALSE(fast->isPlaying()) << "twice the pitch ends in half the time";
    Frames(3);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_FLOAT_EQ(loop->time(), 0.125f);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    auto* music = Source("music", Clip("battle", 10));
    auto* menu = Source("menu", Clip("click", 10));
    menu->SetIgnoreListenerPause(true);
    music->Play();
    menu->Play();
    Frames(1);
    engine::AudioListener::SetPause(true);
    // The music stays at its first frame's 0.125 s through these four, while the menu counts all
    // five: 0.625 s. Once released, the music goes on from where it was held.
    Frames(4);
    EXPECT_FLOAT_EQ(music->time(), 0.125f);
    EXPECT_TRUE(music->isPlaying()) << "held, not stopped";
    EXPECT_FLOAT_EQ(menu->time(), 0.625f);
    engine::AudioListener::SetPause(false);
    Frames(1);
    EXPECT_FLOAT_EQ(music->time(), 0.25f);
}

// A source's own pause makes isPlaying false, unlike the listener's pause, which leaves it true.
TEST_F(AudioSourceTest, PauseHoldsAndPlayRestartsStopRewinds) {
    auto* s = Source("s", Clip("tune", 10));
    s->Play();
    Frames(2);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    Frames(2);
    s->UnPause();
    Frames(1);
    // Two frames before the pause and one after it count, the two between do not: 3 * 0.125 =
    // 0.375.
    EXPECT_FLOAT_EQ(s->time(), 0.375f);
    // Play on a source that is already playing starts its clip over from 0.
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    Frames(1);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

// One-shots need no Play call on the source. After two frames (0.25 s) the shorter has ended and
// been dropped; after four (0.5 s) the other has too.
TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndEndByTheirOwnLength) {
    auto* s = Source("s", Clip("steps", 10));
    s->PlayOneShot(Clip("fist_go", 0.25f), 0.5f);
    s->PlayOneShot(Clip("fist_hit", 0.5f));
    EXPECT_FALSE(s->isPlaying()) << "one-shots are not the source's clip";
    Frames(2);
    ASSERT_EQ(s->oneShots().size(), 1u);
    EXPECT_EQ(s->oneShots()[0].clip->name(), "fist_hit");
    Frames(2);
    EXPECT_TRUE(s->oneShots().empty());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    engine::GameObject* radio = engine::Instantiate("Templates/Radio");
    ASSERT_NE(radio, nullptr);
    auto* s = radio->GetComponent<engine::AudioSource>();
    ASSERT_NE(s, nullptr);
    // Instantiate alone starts the sound: no frame has run yet.
    EXPECT_TRUE(s->isPlaying()) << "plays on awake";
    EXPECT_TRUE(s->loop());
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    EXPECT_FLOAT_EQ(s->clip()->length(), 2.5f);
    Frames(2);
    // Two frames have moved the clip to 0.25 s, so the time of 0 after enabling shows that it
    // starts anew and does not resume.
    radio->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    radio->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

// Playing without a clip is logged with the object's name and leaves the source stopped. Setting
// another clip during play also stops it, and the new clip waits for its own Play.
TEST_F(AudioSourceTest, PlayWithoutAClipLogsAndChangingTheClipStops) {
    auto* s = Source("empty");
    engine::LogCapture log;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.Contains("AudioSource.Play: no clip on empty"));
    s->SetClip(Clip("a", 1));
    s->Play();
    s->SetClip(Clip("b", 1));
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
