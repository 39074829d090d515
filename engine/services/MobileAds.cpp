/*
 * Turns the advertising SDK's start-up into a delivered task: isInitialized() stays false from the
 * call to Initialize until that task runs.
 */
#include "engine/services/MobileAds.h"

#include <atomic>

#include "engine/services/AdsSimulation.h"
#include "engine/services/ServiceLog.h"

namespace engine {
namespace {
std::atomic<bool> g_initialized{false};
}

void MobileAds::Initialize(std::function<void()> completion) {
    ServiceLog::Record("ads", "sdk initialize");
    AdsSimulation::Deliver([completion = std::move(completion)] {
        // Set before the callback, so a completion that asks isInitialized() gets true.
        g_initialized = true;
        if (completion) completion();
    });
}

bool MobileAds::isInitialized() {
    return g_initialized;
}
void MobileAds::Reset() {
    g_initialized = false;
}

}  // namespace engine
