#pragma once
// The level scenes' audio registry: the battle tune and the sounds of fights, mini-games and the world.
#include <memory>
#include <vector>

#include "foundation/audio/BaseAudio.h"

class TaskSceneAudio : public BaseAudio {
  public:
    void LoadMusicAudio() override;
    void LoadSoundAudio() override;
    void Play(EuAudioType audioType) override;
    void Stop(EuAudioType audioType) override { BaseAudio::Stop(audioType); }

    // What a level scene plays, type by type (the common sounds aside).
    static const std::vector<AudioEntry>& Table();

    std::shared_ptr<engine::AudioClip> _battleClip;

    static void Register();
};
