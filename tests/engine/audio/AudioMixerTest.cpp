// What the mixer reports and renders: voices in creation order with the heard volume, the probe,
// and samples mixed for the front end.
#include <vector>

#include "AudioFixture.h"
#include "engine/core/Probes.h"

namespace {

class AudioMixerTest : public AudioTest {};

TEST_F(AudioMixerTest, VoicesListWhatIsHeardWithListenerVolumeAndMute) {
    auto* music = Source("music", Clip("battle", 10));
    auto* sfx = Source("sfx", Clip("gun", 10));
    auto* paused = Source("paused", Clip("hum", 10));
    music->SetVolume(0.8f);
    sfx->SetVolume(0.5f);
    music->Play();
    sfx->Play();
    sfx->PlayOneShot(Clip("shell", 1), 0.5f);
    paused->Play();
    paused->Pause();
    engine::AudioListener::SetVolume(0.5f);
    Frames(1);
    auto voices = engine::AudioMixer::voices();
    // Four sounds were started, but the paused source has no voice. The one-shot is listed after
    // its source's own clip.
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_EQ(voices[0].clip->name(), "battle");
    EXPECT_FLOAT_EQ(voices[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(voices[0].time, 0.125f);
    EXPECT_EQ(voices[1].clip->name(), "gun");
    EXPECT_EQ(voices[2].clip->name(), "shell");
    EXPECT_TRUE(voices[2].oneShot);
    EXPECT_FLOAT_EQ(voices[2].volume, 0.125f);
    EXPECT_EQ(voices[2].source.Get(), sfx);
    // The probe joins the voices in the same order with two decimals, and 0.125 is rounded up to
    // 0.13.
    EXPECT_EQ(engine::Probes::Read("audio.playing").value_or("?"), "battle@0.40,gun@0.25,shell@0.13");

    sfx->SetMute(true);
    EXPECT_FLOAT_EQ(engine::AudioMixer::voices()[1].volume, 0.0f) << "muted voices keep their place";
    // A listener pause empties the list, where mute only zeroes a volume. The probe then reads as
    // an empty string; "?" would mean it gave no value at all.
    engine::AudioListener::SetPause(true);
    EXPECT_TRUE(engine::AudioMixer::voices().empty());
    EXPECT_EQ(engine::Probes::Read("audio.playing").value_or("?"), "");
}

TEST_F(AudioMixerTest, RenderMixesSampledClipsFromWhereTheyAreAtTheHeardVolume) {
    auto beep = engine::Resources::Load<engine::AudioClip>("Audio/beep");  // 0.25 s at level 0.5
    auto* a = Source("a", beep);
    // Plays along without samples, so it must add nothing to the mix.
    auto* b = Source("b", Clip("silent_meta", 1));
    a->SetVolume(0.5f);
    a->Play();
    b->Play();
    Frames(1);  // 0.125 s in: 1000 frames of 8000 Hz left
    // Two interleaved channels for 1200 frames, 200 more than the clip has left. Frame n starts at
    // index 2 * n, so 2 * 999 is the last frame with sound.
    std::vector<float> out(2 * 1200);
    engine::AudioMixer::Render(out.data(), 1200, 8000, 2);
    // Level 0.5 times source volume 0.5.
    EXPECT_NEAR(out[0], 0.25f, 1e-3);
    EXPECT_NEAR(out[1], 0.25f, 1e-3) << "mono reaches both channels";
    EXPECT_NEAR(out[2 * 999], 0.25f, 1e-3);
    EXPECT_FLOAT_EQ(out[2 * 1000], 0.0f) << "silent past the clip's end";
    EXPECT_FLOAT_EQ(a->time(), 0.125f) << "rendering does not move the voices";
}

TEST_F(AudioMixerTest, ResetRestoresTheMasterControlsAndForgetsSources) {
    Source("s", Clip("x", 1))->Play();
    engine::AudioListener::SetVolume(0.2f);
    engine::AudioListener::SetPause(true);
    // Reset comes while a source is playing and the master controls are changed; the module is
    // installed again before they are read, as in SetUp.
    engine::Engine::Reset();
    engine::AudioModule::Install();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_TRUE(engine::AudioMixer::sources().empty());
}

}  // namespace
