/*
 * Appends one line a frame from an end-of-frame hook: a frame count, a hash of the "bodies"
 * probe's text and that text. The hook holds a plain pointer to the trace, which a function-local
 * static owns, so finishing removes the hook before it frees the trace.
 */
#include "app/BodyTrace.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Probes.h"

namespace cellblock {
namespace {

struct Trace {
    std::ofstream out;
    // Raised before it is written, so the first line is numbered 1.
    long long frame = 0;
    int hook = -1;
};

std::unique_ptr<Trace>& Current() {
    static std::unique_ptr<Trace> trace;
    return trace;
}

// 64-bit FNV-1a of `text`, as 16 hex digits.
std::string BodyHash(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

}  // namespace

bool InstallBodyTrace(const std::string& file) {
    auto trace = std::make_unique<Trace>();
    trace->out.open(file, std::ios::trunc);
    if (!trace->out) return false;
    Trace* t = trace.get();
    t->hook = engine::Engine::AddHook(engine::FramePhase::EndFrame, [t] {
        // A probe without a value gives an empty text, so the frame still gets its line.
        const std::string bodies = engine::Probes::Read("bodies").value_or("");
        t->out << ++t->frame << ' ' << BodyHash(bodies) << ' ' << bodies << '\n';
    });
    Current() = std::move(trace);
    return true;
}

void FinishBodyTrace() {
    std::unique_ptr<Trace>& trace = Current();
    if (!trace) return;
    engine::Engine::RemoveHook(trace->hook);
    trace->out.flush();
    trace.reset();
}

}  // namespace cellblock
