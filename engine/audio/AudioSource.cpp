/*
 * Keeps the playback state of one emitter: a main clip with its position and flags, and a list of
 * one-shots with positions of their own. Play, Stop and Pause only change that state; Advance
 * moves it forward and ends or wraps what has run out. The source registers with the mixer in
 * Awake and leaves it in OnDestroy.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its playback and position alone.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Mathf::Clamp(pitch, 0.0f, 3.0f);
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource.Play: no clip on " + transform()->Path());
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    TraceLine("play", clip_.get());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource.PlayOneShot: no clip on " + transform()->Path());
        return;
    }
    // Traced before the move below, which empties the pointer that TraceLine reads.
    TraceLine("one-shot", clip.get());
    oneShots_.push_back({std::move(clip), std::max(0.0f, volumeScale), 0});
}

void AudioSource::Stop() {
    if (playing_ && clip_) TraceLine("stop", clip_.get());
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // Also holds one-shots when no clip plays, and those added later, until UnPause, Play or Stop
    // clears the flag.
    paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::SetTime(float seconds) {
    time_ = Mathf::Clamp(seconds, 0.0f, clip_ ? clip_->length() : 0.0f);
}

void AudioSource::Advance(float seconds) {
    if (paused_) return;
    const float step = seconds * pitch_;
    if (playing_ && clip_) {
        time_ += step;
        const float length = clip_->length();
        if (time_ >= length) {
            // The overshoot carries into the next round: with a 2 s clip, 1.9 s plus a 0.3 s step
            // gives 2.2, which wraps to 0.2. A looping clip of zero length ends instead, since
            // fmod by zero gives NaN.
            if (loop_ && length > 0) {
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0;
                TraceLine("end", clip_.get());
            }
        }
    }
    // One-shots share the source's pitch, so at pitch 0 they stay where they are and do not end.
    for (auto& shot : oneShots_) shot.time += step;
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const OneShot& s) { return s.time >= s.clip->length(); }),
                    oneShots_.end());
}

void AudioSource::Awake() {
    AudioMixer::Register(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::OnDestroy() {
    // The mixer lists raw pointers, so a source must leave the list before it is freed.
    AudioMixer::Unregister(this);
}

void AudioSource::TraceLine(const std::string& what, const AudioClip* clip) const {
    if (Trace::Enabled()) Trace::Line("audio", what + " " + clip->name() + " on " + transform()->Path());
}

}  // namespace engine
