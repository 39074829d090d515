#pragma once
// Runs the frame loop on the fixed clock with no window, until the source stops, the game quits,
// a signal arrives or the time limit passes.
namespace engine {

class FrameSource;

struct HeadlessOptions {
    float frameTime = 1.0f / 60.0f;  // seconds a frame
    double maxSeconds = 0;           // real seconds on the frame clock; 0 = no limit
    long long maxFrames = 0;         // 0 = no limit
};

enum class StopReason { SourceDone, Quit, Signal, TimeLimit, FrameLimit };

class HeadlessFrontEnd {
  public:
    // Steps frames; the quit calls and the store flush are left to the caller.
    static StopReason Run(const HeadlessOptions& options, FrameSource* source);
    // Ctrl+C and SIGTERM end the loop cleanly.
    static void InstallSignalHandlers();
    static bool signalled();
};

}  // namespace engine
