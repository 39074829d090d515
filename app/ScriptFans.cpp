#include "app/ScriptFans.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "app/ScriptSteer.h"
#include "engine/core/Probes.h"
#include "engine/math/Mathf.h"
#include "levels/world/MonitorMoveAnim.h"

namespace cellblock {
namespace {

// The probe's headings are this many seconds apart.
constexpr float kHeadingStep = MonitorMoveAnim::kFanLookStep;
// Checked this often along the way, seconds.
constexpr float kCheckStep = 0.05f;
// Kept clear of a fan by this much: the fan turns and the player walks between two checks, and a
// pace read off the last frames is not exact.
constexpr float kReachMargin = 0.8f;
constexpr float kAngleMargin = 6;
// A fan on another floor cannot see the player (the camera's own rule, with room to spare).
constexpr float kOtherFloor = 1.2f;
// How far the walk may run ahead of or behind the pace it is read at.
constexpr float kPaceSpread = 0.15f;
// Seconds a walk is still watched after it ends.
constexpr float kAfterArrival = 1;

// Degrees from `a` to `b`, folded into -180..180.
float Turn(float a, float b) {
    return engine::Mathf::Repeat(b - a + 180, 360) - 180;
}

// The fan's heading `t` seconds from now, between the probe's steps; the last one past its end.
float HeadingAt(const WatchedFan& fan, float t) {
    const float k = t / kHeadingStep;
    const size_t i = static_cast<size_t>(std::max(0.0f, std::floor(k)));
    if (i + 1 >= fan.headings.size()) return fan.headings.back();
    const float a = fan.headings[i];
    return a + Turn(a, fan.headings[i + 1]) * (k - static_cast<float>(i));
}

bool Sees(const WatchedFan& fan, const engine::Vector3& at, float t) {
    if (std::abs(at.y - fan.apex.y) > kOtherFloor) return false;
    const engine::Vector3 d = Flat(at - fan.apex);
    const float m = d.magnitude();
    if (m >= fan.reach + kReachMargin) return false;
    // Close by the apex the player stands in the fan's reach whatever way it points.
    if (m < kReachMargin) return true;
    const float heading = std::atan2(d.z, d.x) * engine::Mathf::Rad2Deg;
    const float off = std::abs(Turn(HeadingAt(fan, t), heading));
    // Near the apex the margin across the fan is wider in degrees.
    return off <
           fan.half + kAngleMargin + std::asin(std::min(1.0f, kReachMargin / m)) * engine::Mathf::Rad2Deg;
}

// Where the walk has got to after `distance` metres.
engine::Vector3 Along(const engine::Vector3& from, const std::vector<engine::Vector3>& route,
                      float distance) {
    engine::Vector3 at = from;
    for (const engine::Vector3& corner : route) {
        const engine::Vector3 leg = corner - at;
        const float length = Flat(leg).magnitude();
        if (length >= distance) return length > 0 ? at + leg * (distance / length) : at;
        distance -= length;
        at = corner;
    }
    return at;
}

}  // namespace

std::vector<WatchedFan> ReadFans() {
    std::vector<WatchedFan> fans;
    auto text = engine::Probes::Read("fans");
    if (!text || *text == "none") return fans;
    std::stringstream all(*text);
    std::string entry;
    while (std::getline(all, entry, ';')) {
        std::istringstream in(entry);
        WatchedFan fan;
        if (!(in >> fan.apex.x >> fan.apex.y >> fan.apex.z >> fan.reach >> fan.half)) continue;
        for (float h = 0; in >> h;) fan.headings.push_back(h);
        if (!fan.headings.empty()) fans.push_back(std::move(fan));
    }
    return fans;
}

bool SafeToStand(const std::vector<WatchedFan>& fans, const engine::Vector3& at) {
    for (const WatchedFan& fan : fans)
        for (size_t k = 0; k < fan.headings.size(); ++k)
            if (Sees(fan, at, static_cast<float>(k) * kHeadingStep)) return false;
    return true;
}

float SecondsUntilSeen(const std::vector<WatchedFan>& fans, const engine::Vector3& from,
                       const std::vector<engine::Vector3>& route, float pace) {
    size_t longest = 0;
    for (const WatchedFan& fan : fans) longest = std::max(longest, fan.headings.size());
    float ahead = longest > 1 ? static_cast<float>(longest - 1) * kHeadingStep : 0;
    // A walk is watched until a moment after its end: what the player does there is the next command's.
    if (pace > 0) {
        float length = 0;
        engine::Vector3 at = from;
        for (const engine::Vector3& corner : route) {
            length += Flat(corner - at).magnitude();
            at = corner;
        }
        ahead = std::min(ahead, length / (pace * (1 - kPaceSpread)) + kAfterArrival);
    }
    // Once the walk is through a fan's sweep, where he could stand and wait for the next, the rest is
    // for later.
    bool swept = false;
    for (float t = 0; t <= ahead + 1e-4f; t += kCheckStep) {
        for (float spread : {-kPaceSpread, 0.0f, kPaceSpread}) {
            const engine::Vector3 at = Along(from, route, pace * (1 + spread) * t);
            for (const WatchedFan& fan : fans)
                if (Sees(fan, at, t)) return t;
        }
        if (pace <= 0) continue;
        const bool clear = SafeToStand(fans, Along(from, route, pace * (1 - kPaceSpread) * t));
        if (!clear)
            swept = true;
        else if (swept)
            break;
    }
    return -1;
}

bool WaitForFans(const engine::Vector3& from, const std::vector<engine::Vector3>& route, float pace) {
    const std::vector<WatchedFan> fans = ReadFans();
    if (fans.empty()) return false;
    const float walking = SecondsUntilSeen(fans, from, route, pace);
    if (walking < 0) return false;
    const float standing = SecondsUntilSeen(fans, from, {}, 0);
    return standing < 0 || standing > walking;
}

}  // namespace cellblock
