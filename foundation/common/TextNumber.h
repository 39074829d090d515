#pragma once
// Plain decimal numbers of the game's text data ('.' as decimal point, whatever the locale).
#include <string>
#include <string_view>

#include "engine/math/NumberRange.h"

class TextNumber {
  public:
    // False (out untouched) unless the whole text is one number; spaces around it are allowed.
    static bool ToInt(std::string_view text, int& out);
    // A finite float only: "inf" and "nan" are refused.
    static bool ToFloat(std::string_view text, float& out);
    // The same, refused also outside `range`; `why` (when given) tells the value and what was wrong.
    static bool ToInt(std::string_view text, int& out, const engine::NumberRange& range,
                      std::string* why = nullptr);
    static bool ToFloat(std::string_view text, float& out, const engine::NumberRange& range,
                        std::string* why = nullptr);
    // Shortest text of at most 7 significant digits: 2, 1.25, -0.5; never "-0".
    static std::string FromFloat(float value);
};
