/*
 * Delivers ad events late, on one worker thread, timed by one of two clocks. On the wall clock
 * Deliver posts the event to the worker together with its wait. On the frame clock it queues the
 * event in g_pending, and RunDue later hands over what is due and blocks until it has run. The
 * settings and the full-screen flag are atomics, so either thread can read them, while the queue
 * has its own mutex.
 */
#include "engine/services/AdsSimulation.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/Globals.h"
#include "engine/core/Time.h"
#include "engine/services/ServiceThread.h"

namespace engine {
namespace {

std::atomic<int> g_mode{static_cast<int>(AdsMode::Fill)};
std::atomic<long long> g_delayMs{AdsSimulation::kDefaultDelay.count()};
std::atomic<bool> g_fullScreen{false};

ServiceThread& Worker() {
    static ServiceThread worker("ads sdk");
    return worker;
}

// Events waiting on the frame clock; an event posts the next one from the worker while the main
// thread waits, so the list is shared.
struct Pending {
    double due = 0;  // real seconds since start-up
    // Breaks ties between events due at the same time, so they run in the order they were queued.
    unsigned long long seq = 0;
    std::function<void()> event;
};
std::atomic<int> g_clock{static_cast<int>(AdsClock::Wall)};
std::mutex g_pendingMutex;
std::vector<Pending> g_pending;
unsigned long long g_nextSeq = 0;

// Also run by the services' own reset, which stops the worker before what it calls is torn down.
RESET_WITH_ENGINE(&AdsSimulation::Reset);

}  // namespace

void AdsSimulation::SetMode(AdsMode mode) {
    g_mode = static_cast<int>(mode);
}
AdsMode AdsSimulation::mode() {
    return static_cast<AdsMode>(g_mode.load());
}

std::optional<AdsMode> AdsSimulation::ParseMode(std::string_view text) {
    if (text == "fill") return AdsMode::Fill;
    if (text == "nofill") return AdsMode::NoFill;
    if (text == "skip") return AdsMode::Skip;
    if (text == "fail") return AdsMode::Fail;
    return std::nullopt;
}

const char* AdsSimulation::ModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Fill:
            return "fill";
        case AdsMode::NoFill:
            return "nofill";
        case AdsMode::Skip:
            return "skip";
        case AdsMode::Fail:
            return "fail";
    }
    return "fill";
}

// A negative delay counts as 0.
void AdsSimulation::SetDelay(std::chrono::milliseconds delay) {
    g_delayMs = delay.count() < 0 ? 0 : delay.count();
}
std::chrono::milliseconds AdsSimulation::delay() {
    return std::chrono::milliseconds(g_delayMs.load());
}

void AdsSimulation::SetClock(AdsClock clock) {
    g_clock = static_cast<int>(clock);
}
AdsClock AdsSimulation::clock() {
    return static_cast<AdsClock>(g_clock.load());
}

void AdsSimulation::Deliver(std::function<void()> event, int steps) {
    // With a delay of 30 ms, 2 steps wait 60 ms. Negative steps count as 0.
    const auto wait = delay() * (steps < 0 ? 0 : steps);
    if (clock() == AdsClock::Wall) {
        Worker().Post(std::move(event), wait);
        return;
    }
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    // The number is drawn under the lock, so the sequence follows the order of the queue.
    g_pending.push_back({Time::realtimeAsDouble() + std::chrono::duration<double>(wait).count(), g_nextSeq++,
                         std::move(event)});
}

void AdsSimulation::RunDue() {
    if (clock() != AdsClock::Frame) return;
    // An event may post another already due (no delay): those run in this frame too, in turn.
    for (;;) {
        std::vector<Pending> due;
        {
            // Held only while due events are taken out. An event may call Deliver, which needs
            // this mutex, so keeping it through the WaitIdle below would deadlock.
            std::lock_guard<std::mutex> lock(g_pendingMutex);
            const double now = Time::realtimeAsDouble();
            // Moves the due events to the front; those from `late` on stay queued for a later
            // frame.
            auto late = std::stable_partition(g_pending.begin(), g_pending.end(),
                                              [now](const Pending& p) { return p.due <= now; });
            due.assign(std::make_move_iterator(g_pending.begin()), std::make_move_iterator(late));
            g_pending.erase(g_pending.begin(), late);
        }
        if (due.empty()) return;
        // After a long frame several events can be due at once. Sorting puts one due at 1.03 s
        // before one due at 1.06 s, whichever was queued first.
        std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        for (Pending& p : due) Worker().Post(std::move(p.event));
        // Waiting here means that follow-up events are already in g_pending when the loop looks
        // again, and that the frame goes on only after the events have run.
        Worker().WaitIdle();
    }
}

void AdsSimulation::WaitIdle() {
    Worker().WaitIdle();
}
bool AdsSimulation::OnWorker() {
    return Worker().OnWorker();
}

bool AdsSimulation::BeginFullScreen() {
    bool expected = false;
    // Tests and sets the flag in one step, so of two callers at the same moment only one gets
    // true. Whoever gets true must call EndFullScreen.
    return g_fullScreen.compare_exchange_strong(expected, true);
}
void AdsSimulation::EndFullScreen() {
    g_fullScreen = false;
}
bool AdsSimulation::fullScreenShowing() {
    return g_fullScreen.load();
}

void AdsSimulation::Reset() {
    // The worker is cancelled before the list is cleared, since an event still running could queue
    // another one through Deliver.
    Worker().Cancel();
    {
        std::lock_guard<std::mutex> lock(g_pendingMutex);
        g_pending.clear();
    }
    g_clock = static_cast<int>(AdsClock::Wall);
    g_fullScreen = false;
    g_mode = static_cast<int>(AdsMode::Fill);
    g_delayMs = kDefaultDelay.count();
}

}  // namespace engine
