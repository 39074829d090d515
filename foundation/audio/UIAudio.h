#pragma once
// The menu scene's audio registry: the menu tune and the sounds of the screens.
#include <memory>
#include <vector>

#include "foundation/audio/BaseAudio.h"

class UIAudio : public BaseAudio {
  public:
    void LoadMusicAudio() override;
    void LoadSoundAudio() override;
    void Play(EuAudioType audioType) override;

    // What the menu scene plays, type by type (the common sounds aside).
    static const std::vector<AudioEntry>& Table();

    std::shared_ptr<engine::AudioClip> _menuClip;

    static void Register();
};
