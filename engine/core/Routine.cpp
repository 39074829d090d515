/*
 * Turns each wait of a coroutine into data a scheduler can poll. The awaiters end in
 * detail::Suspend, which records the wait on the routine's own promise and resumes nothing itself.
 * Waiting for a child routine or an asynchronous operation becomes a condition that reads a shared
 * done flag.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to recover its type; it is swallowed here, so a failed routine goes on to its
        // final suspend like a finished one.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed");
    }
}

Routine::promise_type::SubRoutineAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return SubRoutineAwaiter{World::Get().StartRoutine(owner, std::move(child), {})};
}

void Routine::promise_type::SubRoutineAwaiter::await_suspend(Routine::Handle h) {
    auto state = child.state();
    // Holds the shared state, not the child's frame, so the condition stays valid once that frame
    // is destroyed.
    detail::Suspend(h.promise(), RoutineWait::Kind::Until, 0, [state] { return state->done; });
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace detail {

void Suspend(Routine::promise_type& promise, RoutineWait::Kind kind, double seconds,
             std::function<bool()> condition) {
    RoutineWait& w = promise.wait;
    w.kind = kind;
    w.suspendFrame = Time::frameCount();
    w.condition = std::move(condition);
    // An absolute clock value: waiting 1.5 from time 12 stores 13.5.
    if (kind == RoutineWait::Kind::GameSeconds) w.until = Time::timeAsDouble() + seconds;
    if (kind == RoutineWait::Kind::RealSeconds) w.until = Time::realtimeAsDouble() + seconds;
}

}  // namespace detail

WaitAwaiter<RoutineWait::Kind::Until> WaitFor(std::shared_ptr<AsyncOperation> operation) {
    return WaitUntil([operation] { return !operation || operation->isDone; });
}

WaitAwaiter<RoutineWait::Kind::Until> WaitFor(RoutineRef routine) {
    return WaitUntil([routine] { return routine.done(); });
}

}  // namespace engine
