/*
 * Connects the audio classes to the engine's registries. Type registration maps text names to
 * AudioSource setters and methods, a loader supplies AudioClip resources, and two frame hooks
 * drive and clear the static mixer state. After installation nothing here holds state; sources
 * reach the mixer on their own when they wake.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Probes.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void AudioModule::Install() {
    // These strings are the names that lookups such as Component::CallMethod go by, so renaming
    // one breaks callers that use the text.
    TypeBuilder<AudioSource>("AudioSource")
        .Attr("clip", &AudioSource::SetClip)
        .Attr("volume", &AudioSource::SetVolume)
        .Attr("pitch", &AudioSource::SetPitch)
        .Attr("loop", &AudioSource::SetLoop)
        .Attr("mute", &AudioSource::SetMute)
        .Attr("playOnAwake", &AudioSource::SetPlayOnAwake)
        .Attr("ignoreListenerPause", &AudioSource::SetIgnoreListenerPause)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
    TypeBuilder<AudioListener>("AudioListener");
    Resources::RegisterLoader<AudioClip>(&AudioClip::LoadResource);
    // At the start of a frame, by the real time that has passed since the last one.
    Engine::AddHook(
        FramePhase::Input, [] { AudioMixer::Advance(Time::unscaledDeltaTime()); }, -100);
    Engine::AddHook(FramePhase::Reset, [] {
        AudioMixer::Reset();
        AudioListener::ResetMaster();
    });
    // The text is built when the probe is read, so it shows the voices of that moment.
    Probes::Set("audio.playing", [] { return AudioMixer::Describe(); });
}

}  // namespace engine
