#pragma once
// Routines that wait and resume: C++20 coroutines owned by a component.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;
struct AsyncOperation;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, Done };
    Kind kind = Kind::None;
    double until = 0;  // clock value for the seconds waits
    long long suspendFrame = 0;
    std::function<bool()> condition;
};

// Shared between the scheduler and any RoutineRef; outlives the coroutine frame.
struct RoutineState {
    int id = 0;
    std::string name;
    bool done = false;
};

// A handle to a started routine, for stopping it or waiting for it.
class RoutineRef {
  public:
    RoutineRef() = default;
    explicit RoutineRef(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool done() const { return !state_ || state_->done; }
    bool valid() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

  private:
    std::shared_ptr<RoutineState> state_;
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        Component* owner = nullptr;
        std::shared_ptr<RoutineState> state;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // `co_await SubRoutine()` starts it under the same owner and waits for its end.
        struct SubRoutineAwaiter;
        SubRoutineAwaiter await_transform(Routine&& child);
        template <typename Awaitable>
        Awaitable&& await_transform(Awaitable&& awaitable) noexcept {
            return static_cast<Awaitable&&>(awaitable);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    Handle handle_;
};

namespace detail {
void Suspend(Routine::promise_type& promise, RoutineWait::Kind kind, double seconds,
             std::function<bool()> condition = {});
}

// Generic awaiter: sets the wait on the suspending routine's promise.
template <RoutineWait::Kind K>
struct WaitAwaiter {
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::Suspend(h.promise(), K, seconds, condition); }
    void await_resume() const noexcept {}
};

// Resumes on the next frame (after the per-frame calls).
inline WaitAwaiter<RoutineWait::Kind::NextFrame> NextFrame() {
    return {};
}
// Resumes after this frame's drawing.
inline WaitAwaiter<RoutineWait::Kind::EndOfFrame> WaitForEndOfFrame() {
    return {};
}
// Game seconds (scaled); a wait of 0 resumes on a later frame.
inline WaitAwaiter<RoutineWait::Kind::GameSeconds> WaitForSeconds(float seconds) {
    return {seconds, {}};
}
// Real seconds since start-up, unaffected by the time scale.
inline WaitAwaiter<RoutineWait::Kind::RealSeconds> WaitForSecondsRealtime(float seconds) {
    return {seconds, {}};
}
// Checked once a frame, from the next frame on.
inline WaitAwaiter<RoutineWait::Kind::Until> WaitUntil(std::function<bool()> condition) {
    return {0, std::move(condition)};
}
inline WaitAwaiter<RoutineWait::Kind::Until> WaitWhile(std::function<bool()> condition) {
    return {0, [c = std::move(condition)] { return !c(); }};
}
WaitAwaiter<RoutineWait::Kind::Until> WaitFor(std::shared_ptr<AsyncOperation> operation);
WaitAwaiter<RoutineWait::Kind::Until> WaitFor(RoutineRef routine);

struct Routine::promise_type::SubRoutineAwaiter {
    RoutineRef child;
    bool await_ready() const noexcept { return child.done(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
