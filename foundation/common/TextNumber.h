#pragma once
// Plain decimal numbers of the game's text data ('.' as decimal point, whatever the locale).
#include <string_view>

class TextNumber {
  public:
    // False (out untouched) unless the whole text is one number; spaces around it are allowed.
    static bool ToInt(std::string_view text, int& out);
    static bool ToFloat(std::string_view text, float& out);
};
