#pragma once
// Methods called by name (timed calls, repeating calls, animation events) that nothing provides.
// Each (name, type) is reported once, so a misspelt name is found without flooding the log; a few
// names the game calls on purpose, knowing nothing answers, are never reported.
#include <string>
#include <string_view>

namespace engine {

class MissingMethods {
  public:
    // True when the call is to be reported now: the first time for this name and type, and only
    // for names not meant to do nothing.
    static bool FirstReport(const std::string& method, const std::string& type);
    static bool MeantToDoNothing(std::string_view method);
    // Forgets what was reported (Engine::Reset).
    static void Reset();
};

}  // namespace engine
