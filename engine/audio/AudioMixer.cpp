/*
 * Keeps a list of source pointers it does not own, filled by Register and emptied by Unregister.
 * Advance moves the sources on in time, while voices() takes a snapshot of what sounds now, with
 * final gains. Render and Describe both work from that snapshot, and Render does not call Advance,
 * so the caller has to drive time separately.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct MixerState {
    std::vector<AudioSource*> sources;
    // True while Advance walks the list; Unregister then blanks the slot instead of erasing it,
    // which keeps the indices valid.
    bool iterating = false;
};

MixerState& State() {
    static MixerState state;
    return state;
}

bool Held(const AudioSource* s) {
    return AudioListener::pause() && !s->ignoreListenerPause();
}

// One sample of a clip at `seconds`, for output channel `channel` of `outChannels`.
float SampleAt(const AudioClip& clip, float seconds, bool loop, int channel, int outChannels) {
    const int frames = clip.sampleFrames();
    if (frames == 0) return 0;
    // Floor, not truncation, so a time just before zero lands on frame -1 and stays silent instead
    // of playing frame 0.
    long long frame = static_cast<long long>(std::floor(seconds * static_cast<float>(clip.frequency())));
    if (loop)
        frame = ((frame % frames) + frames) % frames;
    else if (frame < 0 || frame >= frames)
        return 0;
    const int in = clip.channels();
    const float* at = clip.samples().data() + frame * in;
    if (in == outChannels) return at[channel];
    if (in == 1) return at[0];
    if (outChannels == 1) {
        float sum = 0;
        for (int c = 0; c < in; ++c) sum += at[c];
        return sum / static_cast<float>(in);
    }
    // Output channels beyond the clip's own repeat its last one.
    return at[channel < in ? channel : in - 1];
}

}  // namespace

void AudioMixer::Advance(float realSeconds) {
    MixerState& s = State();
    s.iterating = true;
    // The count is fixed up front, so a source registered during the pass waits for the next call.
    // Indexing also survives the vector growing.
    size_t n = s.sources.size();
    for (size_t i = 0; i < n; ++i) {
        AudioSource* source = s.sources[i];
        if (!source || !source->isActiveAndEnabled() || Held(source)) continue;
        source->Advance(realSeconds);
    }
    s.iterating = false;
    // Sweeps out the slots blanked during the pass.
    s.sources.erase(std::remove(s.sources.begin(), s.sources.end(), nullptr), s.sources.end());
}

std::vector<AudioVoice> AudioMixer::voices() {
    std::vector<AudioVoice> out;
    for (AudioSource* source : State().sources) {
        if (!source || !source->isActiveAndEnabled() || source->isPaused() || Held(source)) continue;
        // A muted source still yields voices, at gain 0; Render skips them but Describe lists
        // them.
        const float gain = source->mute() ? 0.0f : source->volume() * AudioListener::volume();
        if (source->isPlaying())
            out.push_back({Handle<AudioSource>(source), source->clip(), source->time(), gain, source->pitch(),
                           source->loop(), false});
        // One-shots count even when the source's main clip is not playing. They share its pitch
        // and gain, but never loop.
        for (auto& shot : source->oneShots())
            out.push_back({Handle<AudioSource>(source), shot.clip, shot.time, gain * shot.volumeScale,
                           source->pitch(), false, true});
    }
    return out;
}

std::string AudioMixer::Describe() {
    std::string text;
    for (auto& v : voices()) {
        if (!text.empty()) text += ",";
        text += v.clip->name() + "@" + Mathf::FormatFixed(v.volume, 2);
    }
    return text;
}

void AudioMixer::Render(float* out, int frames, int sampleRate, int channels) {
    if (!out || frames <= 0 || channels <= 0) return;
    // Voices are added on top, so the buffer must start at zero; it is also left silent when the
    // sample rate is unusable.
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    if (sampleRate <= 0) return;
    for (const AudioVoice& v : voices()) {
        if (!v.clip || !v.clip->hasSamples() || v.volume <= 0) continue;
        // Clip seconds per output frame: pitch 2 at 48000 Hz covers two seconds of clip in 48000
        // frames.
        const float step = v.pitch / static_cast<float>(sampleRate);
        for (int f = 0; f < frames; ++f) {
            const float t = v.time + step * static_cast<float>(f);
            for (int c = 0; c < channels; ++c)
                out[f * channels + c] += SampleAt(*v.clip, t, v.loop, c, channels) * v.volume;
        }
    }
    // Clamped once after all voices are summed: two at 0.8 reach 1.6 and come out as 1.
    for (int i = 0; i < frames * channels; ++i) out[i] = Mathf::Clamp(out[i], -1.0f, 1.0f);
}

const std::vector<AudioSource*>& AudioMixer::sources() {
    return State().sources;
}

void AudioMixer::Register(AudioSource* source) {
    State().sources.push_back(source);
}

void AudioMixer::Unregister(AudioSource* source) {
    MixerState& s = State();
    auto it = std::find(s.sources.begin(), s.sources.end(), source);
    if (it == s.sources.end()) return;
    if (s.iterating)
        *it = nullptr;
    else
        s.sources.erase(it);
}

void AudioMixer::Reset() {
    State().sources.clear();
}

}  // namespace engine
