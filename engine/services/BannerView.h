#pragma once
// A banner of the advertising SDK at one of four screen places: load, show, hide, destroy. Its load
// events arrive on the SDK worker thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdTypes.h"
#include "engine/services/SdkEvent.h"

namespace engine {

class BannerView {
  public:
    // Shown as soon as it has loaded unless hidden before.
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Removes the banner; later calls do nothing and no further event arrives.
    void Destroy();

    AdPosition position() const;
    bool isLoaded() const;
    // Asked to be shown (Show, or never hidden).
    bool isVisible() const;
    // Loaded, asked to be shown and not destroyed: on the screen.
    bool isShowing() const;
    bool isDestroyed() const;

    SdkEvent<>& OnAdLoaded();
    SdkEvent<std::string>& OnAdFailedToLoad();

    // The places of the banners on the screen now, in the order the banners were made.
    static std::vector<AdPosition> ShowingPositions();
    // Forgets every banner (engine reset); banners still held stop reporting.
    static void ResetAll();

    // Shared with the events still on their way, which outlive a destroyed banner.
    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
