/*
 * Limits the shared master volume to 0 to 1 and restores both master controls.
 */
#include "engine/audio/AudioListener.h"

#include "engine/math/Mathf.h"

namespace engine {

void AudioListener::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
}

void AudioListener::ResetMaster() {
    volume_ = 1;
    paused_ = false;
}

}  // namespace engine
