/*
 * Converts between numbers and text with from_chars and to_chars, which ignore the locale. The
 * plain parsers trim and check the text here, while the ranged ones trim it and leave the rest to
 * NumberRange.
 */
#include "foundation/common/TextNumber.h"

#include <charconv>
#include <cmath>

namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}
}  // namespace

bool TextNumber::ToInt(std::string_view text, int& out) {
    text = Trim(text);
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses a number with a tail: "12a" stops at the a. Overflow is reported
    // through ec, before out is written.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool TextNumber::ToFloat(std::string_view text, float& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool TextNumber::ToInt(std::string_view text, int& out, const engine::NumberRange& range, std::string* why) {
    return range.Parse(Trim(text), out, why);
}

bool TextNumber::ToFloat(std::string_view text, float& out, const engine::NumberRange& range,
                         std::string* why) {
    return range.Parse(Trim(text), out, why);
}

std::string TextNumber::FromFloat(float value) {
    // Negative zero also equals 0, so it takes this path.
    if (value == 0) return "0";
    char buffer[32];
    // Seven significant digits turn 12345678 into "1.234568e+07".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}
