/*
 * Parses a number and, when it is refused, words the reason for a log line. Both Parse overloads
 * run one template: the strict Mathf parser, then the range check. Only if the strict parser fails
 * is the text read again as a double, to choose the fitting reason.
 */
#include "engine/math/NumberRange.h"

#include <charconv>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

std::string Shown(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

// A number too big for its field's type, or one with a fraction for an int, is told apart from junk.
bool TextValue(std::string_view text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves value untouched in this case. A huge finite number makes Refusal say "is
    // outside" and not "is not finite".
    if (ec == std::errc::result_out_of_range) value = 1e300;
    return !text.empty() && end == text.data() + text.size() &&
           (ec == std::errc() || ec == std::errc::result_out_of_range);
}

}  // namespace

std::string NumberRange::Refusal(double value) const {
    if (!std::isfinite(value)) return "is not finite";
    return "is outside " + Shown(min) + (aboveMin ? " (excluded)" : "") + " to " + Shown(max);
}

template <typename T, typename ParseFn, typename UnparsedFn>
bool NumberRange::ParseWithin(std::string_view text, T& out, std::string* why, ParseFn parse,
                              UnparsedFn unparsed) const {
    T value{};
    std::string reason;
    if (!parse(text, value))
        reason = unparsed(text);
    else if (!Holds(value))
        reason = Refusal(value);
    else {
        // out is written only here, after both checks, so a refused text leaves the caller's value
        // as it was.
        out = value;
        return true;
    }
    if (why) *why = "\"" + std::string(text) + "\" " + reason;
    return false;
}

// "1e39" overflows a float but reads as a double, so it is reported as outside the range, and
// "inf" as not finite.
bool NumberRange::Parse(std::string_view text, float& out, std::string* why) const {
    return ParseWithin(text, out, why, Mathf::ParseFloat, [this](std::string_view t) {
        double read = 0;
        return TextValue(t, read) ? Refusal(read) : std::string("is not a number");
    });
}

bool NumberRange::Parse(std::string_view text, int& out, std::string* why) const {
    return ParseWithin(text, out, why, Mathf::ParseInt, [this](std::string_view t) {
        // For a range of 0 to 1000, "5000000000" is reported as outside, while "2.5" lies within
        // and so "is not an integer".
        double read = 0;
        // Within the range yet refused: a fraction, or text that is no number.
        return TextValue(t, read) && !Holds(read) ? Refusal(read) : std::string("is not an integer");
    });
}

}  // namespace engine
