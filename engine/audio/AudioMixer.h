#pragma once
// The headless mixer: advances every source on the frame clock and reports what is audible, for
// tests, --trace and the window front end, which plays the same voices through the sound card.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class AudioClip;
class AudioSource;

// One sound being heard now.
struct AudioVoice {
    Handle<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    float time = 0;    // seconds into the clip
    float volume = 0;  // as heard: source volume × one-shot scale × listener volume; 0 when muted
    float pitch = 1;   // play-rate factor
    bool loop = false;
    bool oneShot = false;
};

class AudioMixer {
  public:
    // Real seconds: sounds run on the frame clock whatever the time scale; the listener pause
    // holds every source that does not ignore it. The module calls it at the start of a frame.
    static void Advance(float realSeconds);

    // Audible voices: sources in creation order, each source's clip before its one-shots.
    // Paused sources (their own pause or the listener's) are left out.
    static std::vector<AudioVoice> voices();
    // "clip@volume" for each voice, comma separated (volume with two decimals); "" when silent.
    static std::string Describe();
    // Mixes `frames` sample frames of the voices from where they are now (without moving them)
    // into `out` (frames × channels floats, interleaved, clamped to [-1, 1]). Clips without
    // samples are silent. For the front end's audio callback.
    static void Render(float* out, int frames, int sampleRate, int channels);

    // Sources with their creation calls run and not yet destroyed, in creation order.
    static const std::vector<AudioSource*>& sources();
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void Reset();
};

}  // namespace engine
