/*
 * Keeps one shared list of lines, each stamped with the real time at which it ends, for the
 * drawing side to read by reference.
 */
#include "engine/render/DebugDraw.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<DebugLine>& Lines() {
    static std::vector<DebugLine> lines;
    return lines;
}

}  // namespace

void DebugDraw::Line(const Vector3& from, const Vector3& to, const Color& color, float seconds,
                     bool depthTest) {
    // Negative durations count as 0, so such a line still stays until an Expire that reads a later
    // clock.
    Lines().push_back({from, to, color, Time::realtimeAsDouble() + (seconds > 0 ? seconds : 0), depthTest});
}

const std::vector<DebugLine>& DebugDraw::lines() {
    return Lines();
}

void DebugDraw::Expire() {
    const double now = Time::realtimeAsDouble();
    auto& lines = Lines();
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [now](const DebugLine& l) { return l.until < now; }),
        lines.end());
}

void DebugDraw::Clear() {
    Lines().clear();
}

}  // namespace engine
