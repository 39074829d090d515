#pragma once
// Resources the game cannot do without that are there but cannot be used: empty, unparsable, of the
// wrong shape, or without one usable record. Playing on would break the game without a word, so a
// report is logged, the first is kept for the front end to print, and the run is asked to stop.
#include <string>
#include <string_view>

#include "engine/core/Globals.h"

namespace engine {

class UnusableResources {
  public:
    // Logs "<file> <why>" and asks the run to stop; `path` is a resource path, as loads take it.
    static void Report(std::string_view path, std::string_view why);
    // The first report of this run; empty when none.
    static const std::string& first() { return first_; }

  private:
    static inline std::string first_;
    RESET_WITH_ENGINE(first_);
};

}  // namespace engine
