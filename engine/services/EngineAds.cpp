/*
 * Runs the ad placements from a single state behind one mutex. Initialize schedules the load that
 * makes placements ready, and Show takes the full-screen slot, then schedules the end of the ad
 * and the reload of its placement. These later steps go through AdsSimulation::Deliver and so run
 * on the worker. Placement ids are not checked against a list: any id shares the one `loaded`
 * flag, and only reloading is kept per id.
 */
#include "engine/services/EngineAds.h"

#include <atomic>
#include <mutex>
#include <set>

#include "engine/services/AdsSimulation.h"
#include "engine/services/ServiceLog.h"

namespace engine {
namespace {

struct EngineAdsState {
    std::mutex mutex;
    bool supported = true;
    bool initialized = false;
    bool loaded = false;
    // Placements shown and not yet loaded again; an id missing here is not held back.
    std::set<std::string> reloading;
    int shown = 0;
    // Events of an earlier run (before a reset) must not touch this one.
    unsigned generation = 0;
};

EngineAdsState& State() {
    static EngineAdsState state;
    return state;
}

// Show asks IsReady first, which refuses under NoFill, so that case is reached only when the mode
// changes in between.
ShowResult ResultForMode(AdsMode mode) {
    switch (mode) {
        case AdsMode::Fill:
            return ShowResult::Finished;
        case AdsMode::Skip:
            return ShowResult::Skipped;
        case AdsMode::NoFill:
        case AdsMode::Fail:
            return ShowResult::Failed;
    }
    return ShowResult::Failed;
}

}  // namespace

const char* ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "failed";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Finished:
            return "finished";
    }
    return "failed";
}

// Asks the service on each call, so content fetched early turns ready once the load is done.
bool PlacementContent::ready() const {
    return EngineAds::IsReady(placementId_);
}

void ShowAdPlacementContent::Show(ShowOptions options) {
    EngineAds::Show(placementId(), std::move(options));
}

bool EngineAds::isSupported() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().supported;
}

void EngineAds::SetSupported(bool supported) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().supported = supported;
}

bool EngineAds::isInitialized() {
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().initialized;
}

void EngineAds::Initialize(const std::string& /*gameId*/, bool testMode) {
    EngineAdsState& s = State();
    unsigned generation;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Checked and set under one lock, so of two calls at once only one starts the load.
        if (s.initialized || !s.supported) return;
        s.initialized = true;
        generation = s.generation;
    }
    ServiceLog::Record("ads", std::string("engine ads initialize, test mode ") + (testMode ? "on" : "off"));
    // The service then counts as initialized but `loaded` stays false. Changing the mode later
    // does not help, since a second Initialize returns early; it takes a Reset.
    if (AdsSimulation::mode() == AdsMode::NoFill) return;
    AdsSimulation::Deliver([generation] {
        EngineAdsState& st = State();
        std::lock_guard<std::mutex> lock(st.mutex);
        if (st.generation == generation) st.loaded = true;
    });
}

bool EngineAds::IsReady(const std::string& placementId) {
    if (AdsSimulation::fullScreenShowing() || AdsSimulation::mode() == AdsMode::NoFill) return false;
    EngineAdsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.initialized && s.loaded && !s.reloading.count(placementId);
}

void EngineAds::Show(const std::string& placementId, ShowOptions options) {
    auto callback = std::move(options.resultCallback);
    // IsReady reserves nothing, so two shows could both pass it; BeginFullScreen lets one through.
    // It comes second so that a placement that is not ready never takes the slot.
    if (!IsReady(placementId) || !AdsSimulation::BeginFullScreen()) {
        ServiceLog::Record("ads", "engine ads show " + placementId + " failed: not ready");
        // A refusal also arrives as an event one delay later, not from inside this call.
        AdsSimulation::Deliver([callback] {
            if (callback) callback(ShowResult::Failed);
        });
        return;
    }
    EngineAdsState& s = State();
    unsigned generation;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.reloading.insert(placementId);
        ++s.shown;
        generation = s.generation;
    }
    // Fixed when the ad starts; a mode change while it shows does not alter the result.
    ShowResult result = ResultForMode(AdsSimulation::mode());
    ServiceLog::Record("ads", "engine ads show " + placementId);
    // Both waits count from this call: with a delay of 30 ms the ad ends after 60 ms and the
    // placement is ready again after 90 ms.
    AdsSimulation::Deliver(
        [callback, result, placementId] {
            // The slot is freed before the callback, so the callback can show another placement at
            // once. Showing the same one there fails, as it is still reloading.
            AdsSimulation::EndFullScreen();
            ServiceLog::Record("ads", "engine ads " + placementId + " " + ShowResultName(result));
            if (callback) callback(result);
        },
        2);
    AdsSimulation::Deliver(
        [placementId, generation] {
            EngineAdsState& st = State();
            std::lock_guard<std::mutex> lock(st.mutex);
            // Without this check an event from before a reset could end the reload of the same id
            // shown again since.
            if (st.generation == generation) st.reloading.erase(placementId);
        },
        3);
}

std::shared_ptr<PlacementContent> EngineAds::GetPlacementContent(const std::string& placementId) {
    // Content is given before the load has finished too, so callers still need ready().
    if (!isInitialized()) return nullptr;
    return std::make_shared<ShowAdPlacementContent>(placementId);
}

int EngineAds::shownCount() {
    std::lock_guard<std::mutex> lock(State().mutex);
    // Counts ads that started; refused shows are not in it.
    return State().shown;
}

void EngineAds::Reset() {
    EngineAdsState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.supported = true;
    s.initialized = false;
    s.loaded = false;
    s.reloading.clear();
    s.shown = 0;
    // Raised and not set back to 0, so events still on their way hold a number that no longer
    // matches.
    ++s.generation;
}

}  // namespace engine
