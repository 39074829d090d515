#include "engine/services/AdsSimulation.h"

#include <atomic>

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

void AdsSimulation::SetDelay(std::chrono::milliseconds delay) {
    g_delayMs = delay.count() < 0 ? 0 : delay.count();
}
std::chrono::milliseconds AdsSimulation::delay() {
    return std::chrono::milliseconds(g_delayMs.load());
}

void AdsSimulation::Deliver(std::function<void()> event, int steps) {
    Worker().Post(std::move(event), delay() * (steps < 0 ? 0 : steps));
}

void AdsSimulation::WaitIdle() {
    Worker().WaitIdle();
}
bool AdsSimulation::OnWorker() {
    return Worker().OnWorker();
}

bool AdsSimulation::BeginFullScreen() {
    bool expected = false;
    return g_fullScreen.compare_exchange_strong(expected, true);
}
void AdsSimulation::EndFullScreen() {
    g_fullScreen = false;
}
bool AdsSimulation::fullScreenShowing() {
    return g_fullScreen.load();
}

void AdsSimulation::Reset() {
    Worker().Cancel();
    g_fullScreen = false;
    g_mode = static_cast<int>(AdsMode::Fill);
    g_delayMs = kDefaultDelay.count();
}

}  // namespace engine
