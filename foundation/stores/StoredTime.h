#pragma once
// Times the stores keep as decimal text: whole seconds, or 100-ns ticks, since 0001-01-01.
#include <cstdint>
#include <optional>
#include <string_view>

// None when the text is not one whole number or the moment lies outside the calendar (a hand
// edit: the day and month arithmetic on it would overflow).
std::optional<int64_t> ReadStoredSeconds(std::string_view text);
std::optional<int64_t> ReadStoredTicks(std::string_view text);
