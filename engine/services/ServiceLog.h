#pragma once
// Log lines and call records of the device services, from any thread. On the main thread they go out
// at once; from a worker they wait for the next frame's drain, since the engine log is main-thread only.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class ServiceLog {
  public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // A call made to or by a device service ("ads", "java" ...): kept for tests and printed by --trace
    // as "kind: text". Callers leave identifiers and ids out of the text.
    static void Record(std::string_view kind, std::string_view text);
    // The kept records, oldest first, as "kind: text"; the last kMaxRecords only.
    static std::vector<std::string> Records();
    static int CountRecords(std::string_view text);
    static void ClearRecords();

    // Writes out, on the main thread, what workers left. The services module runs it every frame.
    static void Drain();
    // The thread that calls this is the main thread from then on.
    static void SetMainThread();
    static bool OnMainThread();
    // Drops what waits and every record (engine reset).
    static void Reset();

    static constexpr size_t kMaxRecords = 2000;
};

}  // namespace engine
