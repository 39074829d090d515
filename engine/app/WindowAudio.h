#pragma once
// Plays the headless mixer's voices through SDL2 audio, a frame's worth of samples at a time.
namespace engine {

class WindowAudio {
  public:
    // False (and a log line) when no audio device opens; the game then runs silent.
    static bool Open();
    // Queues `seconds` of the current mix; called once a frame after the step.
    static void Feed(float seconds);
    static void Close();
};

}  // namespace engine
