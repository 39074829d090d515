/*
 * Steps the engine in a loop until one of the stop checks at the top of a pass holds or the source
 * declines a frame. Signals only set a flag that the loop polls, so a frame under way is finished
 * first.
 */
#include "engine/app/HeadlessFrontEnd.h"

#include <csignal>

#include "engine/app/FrameSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Nothing here sets it back to 0, so a later Run returns at once.
volatile std::sig_atomic_t g_signalled = 0;
void OnSignal(int) {
    g_signalled = 1;
}
}  // namespace

void HeadlessFrontEnd::InstallSignalHandlers() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

bool HeadlessFrontEnd::signalled() {
    return g_signalled != 0;
}

StopReason HeadlessFrontEnd::Run(const HeadlessOptions& options, FrameSource* source) {
    long long frames = 0;
    while (true) {
        if (g_signalled) return StopReason::Signal;
        if (Application::quitRequested()) return StopReason::Quit;
        // Compared with the clock's own reading, not the time since this call; the small margin
        // keeps rounding from adding a frame.
        if (options.maxSeconds > 0 && Time::realtimeAsDouble() >= options.maxSeconds - 1e-9)
            return StopReason::TimeLimit;
        if (options.maxFrames > 0 && frames >= options.maxFrames) return StopReason::FrameLimit;
        Input::BeginFrame();
        if (source && !source->BeforeFrame()) return StopReason::SourceDone;
        Engine::Step(options.frameTime);
        ++frames;
        if (source) source->AfterFrame();
    }
}

}  // namespace engine
