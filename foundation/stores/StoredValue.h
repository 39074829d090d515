#pragma once
// A stored number's key with the range the game can use. A read outside the range is clamped to it,
// told in one log line (key, value, range) and written back, so the next flush saves it clamped.
#include <climits>
#include <string>
#include <string_view>

template <typename T>
struct StoredValue {
    std::string_view key;  // for a family of keys, the prefix each entry's suffix follows
    T min;
    T max;

    constexpr operator std::string_view() const { return key; }
    constexpr T Clamp(T value) const { return value < min ? min : value > max ? max : value; }

    // The stored value of `key` (or of `key` + `suffix`) within the range; `fallback` when there is none.
    T Read(T fallback) const { return ReadKey(std::string(key), fallback); }
    T Read(std::string_view suffix, T fallback) const {
        return ReadKey(std::string(key) + std::string(suffix), fallback);
    }
    T ReadKey(const std::string& fullKey, T fallback) const;
};

using StoredInt = StoredValue<int>;
using StoredFloat = StoredValue<float>;
