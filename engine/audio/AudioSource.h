#pragma once
// A sound emitter on a scene object: one clip played, looped, paused and stopped, plus one-shot
// sounds layered on top. The headless mixer advances it on the frame clock.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // 0 to 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Play-rate factor, 0 to 3; also scales how fast a clip ends.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Muted sources keep playing silently.
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    // Plays the clip whenever the source is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Keeps playing while the listener is paused (pause-menu sounds).
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }

    // From the start of the clip. Without a clip: a log line and nothing plays.
    void Play();
    // Plays a clip once over whatever plays, at volume() × volumeScale; it does not make
    // isPlaying() true and is not looped.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Stops the clip and the one-shots and rewinds.
    void Stop();
    // Holds the clip and the one-shots where they are.
    void Pause();
    void UnPause();
    // The clip plays (not paused, not ended).
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);

    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        float time = 0;  // seconds into the clip
    };
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    // Real seconds of playback; the mixer calls it once a frame.
    void Advance(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void TraceLine(const std::string& what, const AudioClip* clip) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool ignoreListenerPause_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
