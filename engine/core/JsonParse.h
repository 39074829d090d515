#pragma once
// Reading JSON that comes from outside the program (saves, resources, key maps) and quoting it in log
// lines. Nesting is bounded when the text is parsed: walking a value recurses, so a file nested
// tens of thousands deep would end the process wherever it is printed, copied or compared.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Far deeper than any file the game writes or ships (about 20 levels).
inline constexpr int kMaxJsonDepth = 64;

// Why a text nested deeper than kMaxJsonDepth is refused, for log lines.
std::string TooDeepReason();

// The document, or a discarded value when the text is not JSON or nests objects and lists deeper
// than kMaxJsonDepth; for the second, *why (when given) says so. `comments` allows // and /* */.
nlohmann::json ParseJson(std::string_view text, bool comments = false, std::string* why = nullptr);

// A short printable piece of text for a log line: at most about 40 characters, with "..." when
// cut, and bytes that are not UTF-8 text or are control characters written as \xNN.
std::string TextExcerpt(std::string_view text);
// The same for a value, written as JSON without walking more of it than the excerpt shows.
std::string JsonExcerpt(const nlohmann::json& value);

}  // namespace engine
