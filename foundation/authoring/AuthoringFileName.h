#pragma once
// Object names become file names of the authoring files; a name that would leave the data folder
// is refused.
#include <string_view>

class AuthoringFileName {
  public:
    // False, logged, for an empty name or one holding '/', '\' or "..".
    static bool IsPlain(std::string_view name);
};
