#pragma once
// Installs the audio module: source and listener types, the clip loader, the mixer's frame hook,
// the "audio.playing" probe and the reset of the master controls. Run again after every reset.
namespace engine {

class AudioModule {
  public:
    static void Install();
};

}  // namespace engine
