#pragma once
// The frame driver: advances the clocks and runs one frame's phases in order.
#include <functional>

namespace engine {

// Where modules hook into a frame. Order within a frame:
// the scene switch asked in the last frame (SceneLoaded), Input, (FixedUpdate calls, FixedStep)*,
// Update calls, timed calls and routines, AfterUpdate, LateUpdate calls, Render, end-of-frame
// routines, destroys, EndFrame. A front end draws after the frame, so a loaded scene is first drawn
// once its objects have started and run a frame.
enum class FramePhase { Input, FixedStep, AfterUpdate, Render, EndFrame, SceneLoaded, Reset };

class Engine {
  public:
    // Registers the core component types and loaders; safe to call again.
    static void RegisterCoreTypes();
    // Destroys every object and forgets scenes, hooks, input, probes, clocks and the preference file
    // (tests, shutdown).
    static void Reset();
    // Runs one frame of `unscaledDeltaTime` real seconds.
    static void Step(float unscaledDeltaTime);
    // Steps `frames` frames of `frameTime` each.
    static void StepFrames(int frames, float frameTime = 1.0f / 60.0f);
    // Steps until `seconds` of real time have passed.
    static void StepSeconds(float seconds, float frameTime = 1.0f / 60.0f);

    static int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    static void RemoveHook(int id);

    // Focus changes reach every component; losing focus flushes the preference store.
    static void SetFocus(bool focused);
    static void SetPause(bool paused);
    // Quit calls on every component, then a flush of the preference store.
    static void Shutdown();

    // Fixed steps a frame may run at most, so a long frame cannot stall the game.
    static constexpr int kMaxFixedStepsPerFrame = 8;
};

}  // namespace engine
