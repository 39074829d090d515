/*
 * Sends log lines to stderr and then to subscribed listeners. The level helpers and the
 * check-failure hook all pass through Log::Write, which reads the echo flag and the listeners from
 * one process-wide state. A per-thread counter raised by LogHush stops a line before either
 * output. LogCapture is itself a listener, storing what it is handed until its destructor
 * unsubscribes it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

#include "engine/core/Assert.h"
#include "engine/core/LogHush.h"

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool echo = true;
    bool writing = false;
};

// Per thread: a hushed read on the main thread leaves a writer thread's lines alone.
thread_local int t_hushed = 0;

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

namespace detail {
void LogCheckFailed(const std::string& line) {
    Log::Error(line);
}
}  // namespace detail

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (t_hushed > 0) return;
    std::string text(message);
    if (state.echo) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), text.c_str());
    }
    // A listener that logs must not recurse forever.
    if (state.writing) return;
    // While this is set, a line logged by a listener is still echoed but handed to no listener.
    state.writing = true;
    // Walks a copy, so a listener may subscribe or unsubscribe during the call; one removed
    // meanwhile still gets this line.
    auto listeners = state.listeners;
    for (auto& [id, listener] : listeners) listener(level, text);
    state.writing = false;
}

int Log::Subscribe(Listener listener) {
    LogState& state = State();
    // Ids count up from 1 and are not reused, so the map walks listeners in subscription order.
    int id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::Unsubscribe(int id) {
    State().listeners.erase(id);
}
void Log::SetEcho(bool echo) {
    State().echo = echo;
}
bool Log::Echo() {
    return State().echo;
}

LogHush::LogHush() {
    // A count and not a flag, so an inner hush ending leaves an outer one in force.
    ++t_hushed;
}

LogHush::~LogHush() {
    --t_hushed;
}

LogCapture::LogCapture() {
    id_ =
        Log::Subscribe([this](LogLevel level, const std::string& text) { lines_.emplace_back(level, text); });
}

LogCapture::~LogCapture() {
    Log::Unsubscribe(id_);
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& [level, line] : lines_)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::CountLevel(LogLevel level) const {
    int n = 0;
    for (auto& entry : lines_)
        if (entry.first == level) ++n;
    return n;
}

}  // namespace engine
