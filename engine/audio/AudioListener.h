#pragma once
// The ears of the scene (on the main camera) and the master controls every source goes through.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
  public:
    // Master volume, 0 to 1.
    static float volume() { return volume_; }
    static void SetVolume(float volume);
    // Pauses every source that does not ignore the listener pause; they resume where they were.
    static bool pause() { return paused_; }
    static void SetPause(bool paused) { paused_ = paused; }
    // Volume 1, not paused (engine reset).
    static void ResetMaster();

  private:
    static inline float volume_ = 1;
    static inline bool paused_ = false;
};

}  // namespace engine
