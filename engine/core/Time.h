#pragma once
// The game's clocks. Only the frame driver advances them; the front end chooses the frame time.
#include "engine/core/Globals.h"

namespace engine {

class Time {
  public:
    // Scaled frame time, seconds.
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Scaled game time since start-up, seconds; continues across scene loads.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(realtime_); }
    // Real seconds since start-up: advances with the frame clock whatever the time scale.
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeAsDouble() { return realtime_; }
    static float timeScale() { return timeScale_; }
    // 0 stops game time; negative values are treated as 0.
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static long long frameCount() { return frameCount_; }
    // Fixed physics step, seconds.
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 0 ? step : fixedDeltaTime_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    // True while the fixed-step calls run (deltaTime then reads the fixed step).
    static bool inFixedTimeStep() { return inFixedStep_; }

  private:
    friend class Engine;
    static inline float deltaTime_ = 0;
    RESET_WITH_ENGINE(deltaTime_);
    static inline float unscaledDeltaTime_ = 0;
    RESET_WITH_ENGINE(unscaledDeltaTime_);
    static inline double time_ = 0;
    RESET_WITH_ENGINE(time_);
    static inline double realtime_ = 0;
    RESET_WITH_ENGINE(realtime_);
    static inline double fixedTime_ = 0;
    RESET_WITH_ENGINE(fixedTime_);
    static inline float timeScale_ = 1;
    RESET_WITH_ENGINE(timeScale_);
    static inline float fixedDeltaTime_ = 0.02f;
    RESET_WITH_ENGINE(fixedDeltaTime_);
    static inline long long frameCount_ = 0;
    RESET_WITH_ENGINE(frameCount_);
    static inline bool inFixedStep_ = false;
    RESET_WITH_ENGINE(inFixedStep_);
};

}  // namespace engine
