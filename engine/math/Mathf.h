// Scalar math helpers: constants, clamping, interpolation, angle wrapping, rounding and locale-free text I/O.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;  // multiply degrees by this to get radians
inline constexpr float Rad2Deg = 180.0f / PI;  // multiply radians by this to get degrees
// Smallest positive float (a denormal): the threshold for "strictly non-zero", not a tolerance.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// Returns min if v < min, else max if v > max, else v. Reversed bounds are not swapped.
constexpr float Clamp(float v, float min, float max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}
constexpr int Clamp(int v, int min, int max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

constexpr float Abs(float v) {
    return v < 0.0f ? -v : v;
}
constexpr int Abs(int v) {
    return v < 0 ? -v : v;
}
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr int Max(int a, int b) {
    return a > b ? a : b;
}

// 1 for zero and positive values, -1 for negative values.
constexpr float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

inline float Sqrt(float v) {
    return std::sqrt(v);
}
inline float Pow(float v, float p) {
    return std::pow(v, p);
}
inline float Exp(float v) {
    return std::exp(v);
}
inline float Log(float v) {
    return std::log(v);
}
inline float Log(float v, float base) {
    return std::log(v) / std::log(base);
}
inline float Log10(float v) {
    return std::log10(v);
}
// Trigonometry takes and returns radians.
inline float Sin(float radians) {
    return std::sin(radians);
}
inline float Cos(float radians) {
    return std::cos(radians);
}
inline float Tan(float radians) {
    return std::tan(radians);
}
inline float Asin(float v) {
    return std::asin(v);
}
inline float Acos(float v) {
    return std::acos(v);
}
inline float Atan(float v) {
    return std::atan(v);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
inline float Floor(float v) {
    return std::floor(v);
}
inline float Ceil(float v) {
    return std::ceil(v);
}

// Rounds to the nearest integer, halves to the nearest even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float Round(float v);
// Round, Floor and Ceil converted to int; out-of-range values saturate, NaN gives 0.
int RoundToInt(float v);
int FloorToInt(float v);
int CeilToInt(float v);
// Cut toward zero as a cast would, but saturating out of range and 0 for NaN.
int TruncToInt(float v);

// Interpolates from a to b with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Moves current towards target by at most maxDelta without passing it.
float MoveTowards(float current, float target, float maxDelta);
// Hermite ease between from and to, t clamped to [0, 1].
float SmoothStep(float from, float to, float t);
// Critically damped spring towards target that never overshoots it. smoothTime and deltaTime in seconds,
// maxSpeed in units per second (use Infinity for no limit); velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// t wrapped into [0, length).
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float currentDegrees, float targetDegrees);
// Lerp of angles in degrees taking the shortest way around, t clamped.
float LerpAngle(float aDegrees, float bDegrees, float t);
// MoveTowards for angles in degrees taking the shortest way around.
float MoveTowardsAngle(float currentDegrees, float targetDegrees, float maxDeltaDegrees);

// True when a and b differ by a tiny amount relative to their size.
bool Approximately(float a, float b);

// Fixed-point text with '.' as decimal point whatever the locale. Rounds the shortest decimal form of v
// with halves away from zero (0.125 -> "0.13", -2.5 -> "-3"); never prints "-0".
std::string FormatFixed(float v, int decimals);
// Parses decimal text with '.' whatever the locale. Surrounding whitespace and one leading '+' are
// accepted; anything else left over, an out-of-range value, or "inf" and "nan", gives false and
// leaves out unchanged.
bool ParseFloat(std::string_view text, float& out);
bool ParseInt(std::string_view text, int& out);

}  // namespace engine::Mathf
