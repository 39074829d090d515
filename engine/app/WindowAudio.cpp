/*
 * Mixes each frame's length of sound and queues it on one SDL device. Open starts the device, Feed
 * adds to its queue and Close stops it. They share the variables below, and while g_device is 0
 * Feed does nothing.
 */
#include "engine/app/WindowAudio.h"

#include <SDL2/SDL.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
SDL_AudioDeviceID g_device = 0;
std::vector<float> g_buffer;
// The part of a sample frame left over from the last Feed, so rounding loses no sound: 0.0167 s is
// 736.47 frames, of which 736 are queued and 0.47 waits.
double g_carry = 0;

}  // namespace

bool WindowAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    // No callback means the device plays from the queue; no allowed changes means SDL converts
    // when the hardware wants another format.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!g_device) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    // A little silence first, so a late frame does not starve the device.
    std::vector<float> silence(kRate / 20 * kChannels, 0.0f);
    SDL_QueueAudio(g_device, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    // Devices open paused, so this starts playback.
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void WindowAudio::Feed(float seconds) {
    if (!g_device) return;
    // Keep at most a fifth of a second queued; drop the rest rather than drift behind.
    if (SDL_GetQueuedAudioSize(g_device) > kRate / 5 * kChannels * sizeof(float)) return;
    g_carry += seconds * kRate;
    int frames = static_cast<int>(g_carry);
    g_carry -= frames;
    if (frames <= 0) return;
    g_buffer.assign(static_cast<size_t>(frames) * kChannels, 0.0f);
    AudioMixer::Render(g_buffer.data(), frames, kRate, kChannels);
    SDL_QueueAudio(g_device, g_buffer.data(), static_cast<Uint32>(g_buffer.size() * sizeof(float)));
}

void WindowAudio::Close() {
    if (g_device) SDL_CloseAudioDevice(g_device);
    g_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
