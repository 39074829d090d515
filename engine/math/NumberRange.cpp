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
    if (ec == std::errc::result_out_of_range) value = 1e300;
    return !text.empty() && end == text.data() + text.size() &&
           (ec == std::errc() || ec == std::errc::result_out_of_range);
}

}  // namespace

std::string NumberRange::Refusal(double value) const {
    if (!std::isfinite(value)) return "is not finite";
    return "is outside " + Shown(min) + (aboveMin ? " (excluded)" : "") + " to " + Shown(max);
}

bool NumberRange::Parse(std::string_view text, float& out, std::string* why) const {
    float value = 0;
    if (!Mathf::ParseFloat(text, value)) {
        double read = 0;
        if (why)
            *why = "\"" + std::string(text) + "\" " +
                   (TextValue(text, read) ? Refusal(read) : "is not a number");
        return false;
    }
    if (!Holds(value)) {
        if (why) *why = "\"" + std::string(text) + "\" " + Refusal(value);
        return false;
    }
    out = value;
    return true;
}

bool NumberRange::Parse(std::string_view text, int& out, std::string* why) const {
    int value = 0;
    if (!Mathf::ParseInt(text, value)) {
        double read = 0;
        // Within the range yet refused: a fraction, or text that is no number.
        const bool outside = TextValue(text, read) && !Holds(read);
        if (why) *why = "\"" + std::string(text) + "\" " + (outside ? Refusal(read) : "is not an integer");
        return false;
    }
    if (!Holds(value)) {
        if (why) *why = "\"" + std::string(text) + "\" " + Refusal(value);
        return false;
    }
    out = value;
    return true;
}

}  // namespace engine
