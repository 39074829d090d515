/*
 * Prints trace lines to stdout, stamped with frame and game time, and passes log lines on while
 * enabled.
 */
#include "engine/core/Trace.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Trace::SetEnabled(bool enabled) {
    static int subscription = 0;
    enabled_ = enabled;
    // Disabling keeps the listener, which checks enabled_ itself, so enabling again adds no second
    // one.
    if (enabled && subscription == 0) {
        subscription = Log::Subscribe([](LogLevel level, const std::string& text) {
            if (enabled_) Line(std::string("log ") + LogLevelName(level), text);
        });
    }
}

void Trace::Line(std::string_view kind, std::string_view text) {
    std::printf("[frame %lld t=%.3f] %.*s: %.*s\n", Time::frameCount(), Time::timeAsDouble(),
                static_cast<int>(kind.size()), kind.data(), static_cast<int>(text.size()), text.data());
    std::fflush(stdout);
}

}  // namespace engine
