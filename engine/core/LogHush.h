#pragma once
// A scope in which the engine log drops every line.

namespace engine {

// Drops every log line of this thread while it lives, for a read that is done again later and speaks
// then.
class LogHush {
  public:
    LogHush();
    ~LogHush();
    LogHush(const LogHush&) = delete;
    LogHush& operator=(const LogHush&) = delete;
};

}  // namespace engine
