/*
 * Simulates a full-screen ad whose load and show results come back later through tasks queued on
 * AdsSimulation. The object and those tasks share a State: Show claims the single full-screen
 * slot, uses up the loaded ad and queues the opening and closing events. The tasks hold the State
 * weakly and check its destroyed flag, so a dropped or destroyed ad raises no more of these
 * events.
 */
#include "engine/services/InterstitialAd.h"

#include <atomic>

#include "engine/services/AdLoad.h"
#include "engine/services/AdsSimulation.h"
#include "engine/services/ServiceLog.h"

namespace engine {

struct InterstitialAd::State {
    std::string adUnitId;
    // These flags are atomic because the game's calls and the worker thread's events both use
    // them.
    std::atomic<bool> loaded{false};
    std::atomic<bool> destroyed{false};
    std::atomic<int> shown{0};
    SdkEvent<> onLoaded;
    SdkEvent<std::string> onFailed;
    SdkEvent<> onOpening;
    SdkEvent<> onClosed;
};

InterstitialAd::InterstitialAd(std::string adUnitId) : state_(std::make_shared<State>()) {
    state_->adUnitId = std::move(adUnitId);
    ServiceLog::Record("ads", "interstitial made");
}

// The flag matters even though the object is going: a task that has already locked the State keeps
// it alive a little longer.
InterstitialAd::~InterstitialAd() {
    state_->destroyed = true;
}

void InterstitialAd::LoadAd(const AdRequest& /*request*/) {
    if (state_->destroyed) return;
    DeliverAdLoad(state_, "interstitial");
}

bool InterstitialAd::IsLoaded() const {
    return state_->loaded && !state_->destroyed;
}

void InterstitialAd::Show() {
    if (state_->destroyed) return;
    if (!state_->loaded) {
        ServiceLog::Record("ads", "interstitial show ignored: not loaded");
        return;
    }
    // Claiming the slot comes after the loaded test, so an unloaded ad never takes it, and before
    // loaded is cleared, so a refused ad stays loaded for another try.
    if (!AdsSimulation::BeginFullScreen()) {
        ServiceLog::Record("ads", "interstitial show ignored: another ad is showing");
        return;
    }
    state_->loaded = false;
    ++state_->shown;
    ServiceLog::Record("ads", "interstitial show");
    std::weak_ptr<State> weak = state_;
    AdsSimulation::Deliver([weak] {
        if (auto s = weak.lock(); s && !s->destroyed) s->onOpening.Raise();
    });
    // The ad stays on the screen even when the game drops its object meanwhile.
    AdsSimulation::Deliver(
        [weak] {
            // Runs whether or not the ad still exists, or the slot would stay taken. Freeing it
            // before onClosed also lets a handler show the next ad.
            AdsSimulation::EndFullScreen();
            ServiceLog::Record("ads", "interstitial closed");
            if (auto s = weak.lock(); s && !s->destroyed) s->onClosed.Raise();
        },
        2);
}

void InterstitialAd::Destroy() {
    // The exchange lets only the first call through, so the destroy is recorded once.
    if (state_->destroyed.exchange(true)) return;
    ServiceLog::Record("ads", "interstitial destroy");
}

bool InterstitialAd::isDestroyed() const {
    return state_->destroyed;
}
int InterstitialAd::shownCount() const {
    return state_->shown;
}
SdkEvent<>& InterstitialAd::OnAdLoaded() {
    return state_->onLoaded;
}
SdkEvent<std::string>& InterstitialAd::OnAdFailedToLoad() {
    return state_->onFailed;
}
SdkEvent<>& InterstitialAd::OnAdOpening() {
    return state_->onOpening;
}
SdkEvent<>& InterstitialAd::OnAdClosed() {
    return state_->onClosed;
}

}  // namespace engine
