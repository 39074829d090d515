/*
 * Simulates one shared rewarded video with two flags: loading_ while a load is under way, loaded_
 * while a video is ready. LoadAd settles the outcome at once but reports it later through
 * AdsSimulation::Deliver. Show uses up the loaded video and queues its events with rising delays
 * from 1 to 4.
 */
#include "engine/services/RewardBasedVideoAd.h"

#include "engine/services/AdsSimulation.h"
#include "engine/services/ServiceLog.h"

namespace engine {

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
    static RewardBasedVideoAd instance;
    return instance;
}

void RewardBasedVideoAd::LoadAd(const AdRequest& /*request*/, const std::string& adUnitId) {
    // The exchange tests and claims the load in one step, so of two threads that call together one
    // goes on and the other is ignored.
    if (loaded_ || loading_.exchange(true)) {
        ServiceLog::Record("ads", "rewarded video load ignored: already loaded or loading");
        return;
    }
    ServiceLog::Record("ads", "rewarded video load");
    AdsMode mode = AdsSimulation::mode();
    // Stays empty for a load that will succeed. The ad unit id is checked first, so an empty id
    // fails even in Fill mode.
    std::string failure;
    if (adUnitId.empty()) {
        failure = "Invalid ad unit id";
    } else if (mode == AdsMode::NoFill) {
        failure = "No fill";
    } else if (mode == AdsMode::Fail) {
        failure = "Internal error";
    }
    AdsSimulation::Deliver([this, failure] {
        loading_ = false;
        if (failure.empty()) {
            loaded_ = true;
            ServiceLog::Record("ads", "rewarded video loaded");
            OnAdLoaded.Raise();
        } else {
            ServiceLog::Record("ads", "rewarded video failed to load: " + failure);
            OnAdFailedToLoad.Raise(failure);
        }
    });
}

void RewardBasedVideoAd::Show() {
    if (!loaded_) {
        ServiceLog::Record("ads", "rewarded video show ignored: not loaded");
        return;
    }
    // Takes the full-screen slot that the closing event gives back. When another ad holds it,
    // loaded_ is untouched and the video can be shown later.
    if (!AdsSimulation::BeginFullScreen()) {
        ServiceLog::Record("ads", "rewarded video show ignored: another ad is showing");
        return;
    }
    loaded_ = false;
    ++shown_;
    // Read once here, so a mode change during playback can't make the reward and the closing
    // record disagree.
    bool watched = AdsSimulation::mode() == AdsMode::Fill;
    ServiceLog::Record("ads", "rewarded video show");
    AdsSimulation::Deliver([this] { OnAdOpening.Raise(); }, 1);
    AdsSimulation::Deliver([this] { OnAdStarted.Raise(); }, 2);
    if (watched) {
        AdsSimulation::Deliver(
            [this] {
                ServiceLog::Record("ads", "rewarded video rewarded");
                OnAdRewarded.Raise(Reward{"reward", 1});
            },
            3);
    }
    AdsSimulation::Deliver(
        [this, watched] {
            // Frees the slot before the listeners run, so an OnAdClosed listener can already start
            // another full-screen ad.
            AdsSimulation::EndFullScreen();
            ServiceLog::Record("ads",
                               watched ? "rewarded video closed" : "rewarded video closed before the end");
            OnAdClosed.Raise();
        },
        4);
}

void RewardBasedVideoAd::Reset() {
    loaded_ = false;
    loading_ = false;
    shown_ = 0;
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
    OnAdOpening.Clear();
    OnAdStarted.Clear();
    OnAdRewarded.Clear();
    OnAdClosed.Clear();
    OnAdLeavingApplication.Clear();
}

}  // namespace engine
