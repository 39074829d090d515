/*
 * Brings log lines and call records from any thread to the engine log and trace. The main thread
 * writes straight through, while other threads append to a pending list that Drain later writes
 * out in order. Records are also stored at once, whichever thread makes them. One mutex guards all
 * this state and is released before Log or Trace is called.
 */
#include "engine/services/ServiceLog.h"

#include <mutex>
#include <thread>

#include "engine/core/Trace.h"

namespace engine {
namespace {

struct Pending {
    // Picks the way out in Drain: a record goes to Trace::Line with its kind, a plain line to
    // Log::Write with its level.
    bool isRecord = false;
    LogLevel level = LogLevel::Info;
    std::string kind;
    std::string text;
};

struct LogState {
    std::mutex mutex;
    std::vector<Pending> pending;
    std::deque<std::string> records;
    // Until SetMainThread is called, the thread that first touches this state counts as the main
    // one.
    std::thread::id mainThread = std::this_thread::get_id();
};

LogState& State() {
    static LogState state;
    return state;
}

// The caller must hold the mutex. With 2000 lines kept, one more pushes out the oldest.
void Keep(LogState& s, std::string line) {
    s.records.push_back(std::move(line));
    while (s.records.size() > ServiceLog::kMaxRecords) s.records.pop_front();
}

}  // namespace

void ServiceLog::Write(LogLevel level, std::string_view text) {
    if (OnMainThread()) {
        Log::Write(level, text);
        return;
    }
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.pending.push_back({false, level, {}, std::string(text)});
}

void ServiceLog::Record(std::string_view kind, std::string_view text) {
    LogState& s = State();
    // Asked before locking, because OnMainThread takes the same non-recursive mutex and would
    // deadlock inside the block below.
    bool main = OnMainThread();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        Keep(s, std::string(kind) + ": " + std::string(text));
        if (!main) s.pending.push_back({true, LogLevel::Info, std::string(kind), std::string(text)});
    }
    if (main && Trace::Enabled()) Trace::Line(kind, text);
}

std::vector<std::string> ServiceLog::Records() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return {s.records.begin(), s.records.end()};
}

int ServiceLog::CountRecords(std::string_view text) {
    int n = 0;
    // Counts matching lines, not matches: a line that holds the text twice adds one. The "kind: "
    // prefix is searched too.
    for (const std::string& line : Records())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void ServiceLog::ClearRecords() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.records.clear();
}

void ServiceLog::Drain() {
    LogState& s = State();
    std::vector<Pending> out;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // The swap keeps the lock short; what a worker adds while this batch is written waits for
        // the next drain.
        out.swap(s.pending);
    }
    for (const Pending& p : out) {
        if (!p.isRecord) {
            Log::Write(p.level, p.text);
        } else if (Trace::Enabled()) {
            Trace::Line(p.kind, p.text);
        }
    }
}

void ServiceLog::SetMainThread() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
}

bool ServiceLog::OnMainThread() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return std::this_thread::get_id() == s.mainThread;
}

void ServiceLog::Reset() {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.pending.clear();
    s.records.clear();
}

}  // namespace engine
