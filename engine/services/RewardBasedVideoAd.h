#pragma once
// The advertising SDK's one shared rewarded video: load, show, and its seven events, which arrive on
// the SDK worker thread. A shown video needs a new load before it can show again.
#include <atomic>
#include <string>

#include "engine/services/AdTypes.h"
#include "engine/services/SdkEvent.h"

namespace engine {

class RewardBasedVideoAd {
  public:
    static RewardBasedVideoAd& Instance();

    void LoadAd(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const { return loaded_; }
    // Plays a loaded video; does nothing when none is loaded or another full-screen ad shows.
    void Show();
    int shownCount() const { return shown_; }

    SdkEvent<> OnAdLoaded;
    SdkEvent<std::string> OnAdFailedToLoad;  // the network's message
    SdkEvent<> OnAdOpening;
    SdkEvent<> OnAdStarted;
    SdkEvent<Reward> OnAdRewarded;
    SdkEvent<> OnAdClosed;
    SdkEvent<> OnAdLeavingApplication;

    // Drops every subscriber and the loaded video (engine reset; pending events must be cancelled first).
    void Reset();

  private:
    RewardBasedVideoAd() = default;
    std::atomic<bool> loaded_{false};
    std::atomic<bool> loading_{false};
    std::atomic<int> shown_{0};
};

}  // namespace engine
