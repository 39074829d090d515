#pragma once
// The engine log: three levels, echoed to stderr and handed to subscribers.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class Log {
  public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns a subscription id for Unsubscribe.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);

    // stderr echo; on by default, tests may turn it off.
    static void SetEcho(bool echo);
    static bool Echo();
};

// Collects every log line while it lives; for tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }
    // Lines containing the text (any level).
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    int CountLevel(LogLevel level) const;
    void Clear() { lines_.clear(); }

  private:
    int id_ = 0;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine
