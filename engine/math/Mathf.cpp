/*
 * Converts floats to ints and text and back, and holds the rounding, easing and wrapping formulas.
 * The float-to-int conversions end in one saturating cast. The angle functions build on each
 * other: wrapping yields the shortest difference, which interpolation and stepping add to the
 * start angle. Both parsers trim through one helper before from_chars sees the text. No state is
 * kept here between calls; the spring's velocity lives with the caller.
 */
#include "engine/math/Mathf.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <system_error>

namespace engine::Mathf {

namespace {

// Casting an out-of-range float to int is undefined, so the limits are tested first. INT_MAX has
// no exact float; 2147483648.0f is the first float above it, hence >= below.
int ToIntSaturated(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Strips surrounding whitespace and one leading '+' that is not followed by another sign.
bool PrepareNumber(std::string_view& text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so the plus is removed here. Without the sign check
    // that follows, "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
    }
    return !text.empty();
}

}  // namespace

float Round(float v) {
    if (!std::isfinite(v)) return v;
    const float floor = std::floor(v);
    const float diff = v - floor;  // exact for floats
    if (diff > 0.5f) return floor + 1.0f;
    if (diff < 0.5f) return floor;
    // Exactly halfway, so pick the even neighbour: for -2.5, floor is -3 and odd, and the result
    // is -2.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int RoundToInt(float v) {
    return ToIntSaturated(Round(v));
}
int FloorToInt(float v) {
    return ToIntSaturated(std::floor(v));
}
int CeilToInt(float v) {
    return ToIntSaturated(std::ceil(v));
}
int TruncToInt(float v) {
    return ToIntSaturated(v);
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Polynomial approximation of exp(-x); for x >= 0 it never exceeds 1, however long the time
    // step is.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance the spring sees, and with it the speed. target is then shifted so that
    // current - target equals the limited change.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never pass the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Repeat(float t, float length) {
    // floor, unlike truncation, wraps negatives upward: t = -30 with length = 360 gives -30 + 360
    // = 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float DeltaAngle(float currentDegrees, float targetDegrees) {
    float delta = Repeat(targetDegrees - currentDegrees, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float aDegrees, float bDegrees, float t) {
    return aDegrees + DeltaAngle(aDegrees, bDegrees) * Clamp01(t);
}

float MoveTowardsAngle(float currentDegrees, float targetDegrees, float maxDeltaDegrees) {
    const float delta = DeltaAngle(currentDegrees, targetDegrees);
    if (-maxDeltaDegrees < delta && delta < maxDeltaDegrees) return targetDegrees;
    // The goal is current + delta, not targetDegrees, so 350 towards 10 by 5 gives 355. The result
    // is not wrapped.
    return MoveTowards(currentDegrees, currentDegrees + delta, maxDeltaDegrees);
}

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. The Epsilon term keeps it above zero,
    // so that 0 and 0 pass the strict comparison.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

std::string FormatFixed(float v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0.0f ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;

    // Shortest round-trip form, e.g. "1.0005e+00".
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof(buf), std::fabs(v), std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<size_t>(result.ptr - buf));
    const size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos)) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());

    // all[0, point) is the integer part, all[point, ...) the fraction.
    std::string all;
    int point = exponent + 1;
    if (point <= 0) {
        // 0.05 has digits "5" and exponent -2, so point is -1 and two zeros go in front: "005",
        // read as 0.05.
        all = std::string(static_cast<size_t>(1 - point), '0') + digits;
        point = 1;
    } else {
        all = digits;
        if (static_cast<int>(all.size()) < point) all.append(static_cast<size_t>(point) - all.size(), '0');
    }

    const size_t keep = static_cast<size_t>(point + decimals);
    if (all.size() > keep) {
        const bool roundUp = all[keep] >= '5';
        all.resize(keep);
        if (roundUp) {
            int i = static_cast<int>(keep) - 1;
            while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++all[static_cast<size_t>(i)];
            } else {
                // The carry ran past the front: 9.96 with one decimal is cut to "99", turns into
                // "00", then "100" with point 2, printed as 10.0.
                all.insert(all.begin(), '1');
                ++point;
            }
        }
    } else {
        all.append(keep - all.size(), '0');
    }

    std::string intPart = all.substr(0, static_cast<size_t>(point));
    const size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);

    std::string text;
    // The sign waits for the rounded digits: -0.001 with two decimals leaves only zeros and prints
    // 0.00.
    if (v < 0.0f && all.find_first_not_of('0') != std::string::npos) text += '-';
    text += intPart;
    if (decimals > 0) {
        text += '.';
        text += all.substr(static_cast<size_t>(point));
    }
    return text;
}

bool ParseFloat(std::string_view text, float& out) {
    if (!PrepareNumber(text)) return false;
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end pointer is checked too;
    // otherwise "12abc" would pass as 12.
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    // "inf" and "nan" are no decimal numbers: they would turn into null in JSON or stall a clock.
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

bool ParseInt(std::string_view text, int& out) {
    if (!PrepareNumber(text)) return false;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace engine::Mathf
