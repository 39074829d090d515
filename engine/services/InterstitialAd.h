#pragma once
// A full-screen interstitial of the advertising SDK: load, show once, destroy. Events arrive on the
// SDK worker thread; only one full-screen ad shows at a time.
#include <memory>
#include <string>

#include "engine/services/AdTypes.h"
#include "engine/services/SdkEvent.h"

namespace engine {

class InterstitialAd {
  public:
    explicit InterstitialAd(std::string adUnitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    // Shows a loaded ad once; does nothing when it is not loaded or another full-screen ad shows.
    void Show();
    void Destroy();
    bool isDestroyed() const;
    int shownCount() const;

    SdkEvent<>& OnAdLoaded();
    SdkEvent<std::string>& OnAdFailedToLoad();
    SdkEvent<>& OnAdOpening();
    SdkEvent<>& OnAdClosed();

    // Shared with the events still on their way.
    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
