#pragma once
// Mutable globals put back to their start values when an engine is torn down: each registers its
// reset beside its definition and Engine::Reset runs them all, so no caller resets one by hand.
#include <cstddef>
#include <functional>

namespace engine {

class Globals {
  public:
    // Kept for the process; registrations run during static initialization.
    static void Register(std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
    static size_t Count();
};

// Registers a reset when it is made: of a global to the value it holds then (its start value), or a
// function that resets what a copy cannot (an owned instance, an atomic).
class ResetWithEngine {
  public:
    template <typename T>
    explicit ResetWithEngine(T& global) {
        Globals::Register([&global, start = global] { global = start; });
    }
    explicit ResetWithEngine(void (*reset)()) { Globals::Register(reset); }
};

}  // namespace engine

// Beside a static field or a namespace-scope global (or with a reset function of its own): resets it
// with the engine. One a line; the registration is named after the line.
#define RESET_WITH_ENGINE(globalOrReset)                                                          \
    static inline const ::engine::ResetWithEngine ENGINE_GLOBALS_CAT(resetWithEngine, __LINE__) = \
        ::engine::ResetWithEngine(globalOrReset)
#define ENGINE_GLOBALS_CAT(a, b) ENGINE_GLOBALS_CAT2(a, b)
#define ENGINE_GLOBALS_CAT2(a, b) a##b
