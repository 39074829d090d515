#pragma once
// The --trace output: one line per scene load, template made, preference write and log line.
#include <string>
#include <string_view>

#include "engine/core/Globals.h"

namespace engine {

class Trace {
  public:
    static bool Enabled() { return enabled_; }
    static void SetEnabled(bool enabled);
    // Prints "[frame N t=S] kind: text" to stdout.
    static void Line(std::string_view kind, std::string_view text);

  private:
    static inline bool enabled_ = false;
    RESET_WITH_ENGINE(enabled_);
};

}  // namespace engine
