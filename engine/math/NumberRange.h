// What a number read from outside data (a level file, a table, a scene, a template) may be: finite and
// within the range its field can mean. Every reader checks its numbers through one of these, so an
// absurd value is refused where it is read instead of reaching the physics, the navigation or an int.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace engine {

struct NumberRange {
    double min = 0;
    double max = 0;
    bool aboveMin = false;  // min itself is refused (a size or a radius: above zero)

    bool Holds(double value) const {
        return std::isfinite(value) && (aboveMin ? value > min : value >= min) && value <= max;
    }
    // "is not finite" or "is outside 0 to 100" ("0 (excluded) to 100" when min is refused): what a
    // log line says after the value.
    std::string Refusal(double value) const;
    // Parses decimal text ('.' whatever the locale) and checks it: false, with `why` filled when
    // given, unless the whole text is one number this range holds. "inf" and "nan" are refused.
    bool Parse(std::string_view text, float& out, std::string* why = nullptr) const;
    bool Parse(std::string_view text, int& out, std::string* why = nullptr) const;

  private:
    // Both Parses: `parse` reads the text, `unparsed` says why it refused it; then the range check.
    template <typename T, typename ParseFn, typename UnparsedFn>
    bool ParseWithin(std::string_view text, T& out, std::string* why, ParseFn parse,
                     UnparsedFn unparsed) const;
};

// The bounds the game's data is read within, with room to spare over what it uses.
namespace Ranges {
// A place in the world or on a screen, metres or design pixels (levels span some 400 m, screens 2000 px).
inline constexpr NumberRange kPosition{-10000, 10000};
// Euler angles, degrees.
inline constexpr NumberRange kAngle{-3600, 3600};
// A transform's scale on each axis (the scenes use up to 40).
inline constexpr NumberRange kScale{-1000, 1000};
// The radius, height or side of a body or a navigation agent, metres (bodies are at most 24 m).
inline constexpr NumberRange kBodySize{0, 1000, true};
// A length that may be nothing: a step height, a skin, an agent's climb, metres.
inline constexpr NumberRange kLength{0, 1000};
// A slope limit, degrees.
inline constexpr NumberRange kSlope{0, 180};
// Any number of a data table (the largest shipped is 38000).
inline constexpr NumberRange kTableNumber{-1000000, 1000000};
// A table number that only means something above zero (health, experience to a level, an interval).
inline constexpr NumberRange kTablePositive{0, 1000000, true};
// A table amount that may be nothing (a reward, a power, a defence).
inline constexpr NumberRange kTableAmount{0, 1000000};
// A share or a chance, percent.
inline constexpr NumberRange kPercent{0, 100};
// How many records follow a count in a level file (a group has at most some 20 members).
inline constexpr NumberRange kRecordCount{0, 1000};
}  // namespace Ranges

}  // namespace engine
