/*
 * Turns stored decimal text into seconds or ticks through one strict reader, with an upper limit
 * for each unit.
 */
#include "foundation/stores/StoredTime.h"

#include <charconv>

#include "engine/core/DateTime.h"
#include "foundation/stores/GameDataKeys.h"

namespace {

std::optional<int64_t> ReadWhole(std::string_view text, int64_t max) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that isn't part of the number, so "12a" fails on ptr !=
    // end. "-5" parses but fails the sign test.
    if (text.empty() || ec != std::errc() || ptr != end || value < 0 || value > max) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int64_t> ReadStoredSeconds(std::string_view text) {
    return ReadWhole(text, engine::DateTime::kMaxSeconds);
}

std::optional<int64_t> ReadStoredTicks(std::string_view text) {
    constexpr int64_t ticks = GameDataKeys::TICKS_PER_SECOND;
    // The limit includes the last tick of the last valid second, hence the extra ticks - 1.
    return ReadWhole(text, engine::DateTime::kMaxSeconds * ticks + ticks - 1);
}
