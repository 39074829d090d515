/*
 * Reads a stored number and forces it into its allowed range, logging and rewriting a value that
 * had to change. Overloads for int and float let one template body serve both types.
 */
#include "foundation/stores/StoredValue.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

std::string Text(int value) {
    return std::to_string(value);
}

// The text ends at r.ptr, since to_chars adds no terminating zero.
std::string Text(float value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

int Get(const std::string& key, int fallback) {
    return engine::Prefs::GetInt(key, fallback);
}
float Get(const std::string& key, float fallback) {
    return engine::Prefs::GetFloat(key, fallback);
}
void Put(const std::string& key, int value) {
    engine::Prefs::SetInt(key, value);
}
void Put(const std::string& key, float value) {
    engine::Prefs::SetFloat(key, value);
}

}  // namespace

template <typename T>
T StoredValue<T>::ReadKey(const std::string& fullKey, T fallback) const {
    // A missing key returns the fallback as given, neither clamped nor stored.
    if (!engine::Prefs::HasKey(fullKey)) return fallback;
    const T value = Get(fullKey, fallback);
    const T clamped = Clamp(value);
    if (clamped == value) return value;
    engine::Log::Warning("preference " + fullKey + " " + Text(value) + " is outside " + Text(min) + " to " +
                         Text(max) + "; read as " + Text(clamped));
    // Writing the clamped value back means the next read finds it in range and doesn't warn again.
    Put(fullKey, clamped);
    return clamped;
}

// The template body lives in this file, so other files can link only the types instantiated here.
template struct StoredValue<int>;
template struct StoredValue<float>;
