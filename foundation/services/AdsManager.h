#pragma once
// Wraps the advertising SDK (four banners, an interstitial, the rewarded video) and the engine's ads
// service. SDK callbacks arrive on the SDK's thread and only set the reward flag or log; the per-frame
// check grants the reward on the main thread. Lives on the kept scene object "AdsManager".
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/services/AdTypes.h"
#include "engine/services/EngineAds.h"

namespace engine {
class BannerView;
class InterstitialAd;
class RewardBasedVideoAd;
}  // namespace engine

class AdsManager : public engine::Component {
  public:
    AdsManager();
    ~AdsManager() override;

    float updateFrequency = 1.0f;  // game seconds between reward checks
    float adTimer = 0;             // game seconds since the last check

    std::string AdmobBannerID1;  // top
    std::string AdmobBannerID2;  // top right
    std::string AdmobBannerID3;  // bottom right
    std::string RectBannerID;    // bottom left
    std::string AdmobIntersID;
    std::string myAdmobRewardedID;
    static inline std::string EngineAdsGameID;
    RESET_WITH_ENGINE(EngineAdsGameID);

    std::string placementId = "video";  // engine ads placement of interstitials

    std::unique_ptr<engine::BannerView> bannerView1;     // top
    std::unique_ptr<engine::BannerView> bannerView2;     // top right
    std::unique_ptr<engine::BannerView> bannerView3;     // bottom right
    std::unique_ptr<engine::BannerView> rectBannerView;  // bottom left
    std::unique_ptr<engine::InterstitialAd> interstitial;
    engine::RewardBasedVideoAd* rewardBasedVideo = nullptr;  // the SDK's shared one

    // What the current rewarded video is for: 0 a video bonus of the menus, 1 skipping the running mini-game.
    int rewardType = 0;

    static inline bool isInitialized = false;
    // Set on the SDK's thread, read and cleared on the main thread.
    static inline std::atomic<bool> callbackCalled{false};

    // The kept instance, or a new kept object "AdsManager".
    static AdsManager* GetInstance();

    // Starts both services once per process.
    void InitializeAds();

    void ShowBannerTop();
    void ShowBannerTopRight();
    void ShowBannerBottomRight();
    void ShowBannerBottomLeft();
    void HideAdmobBannerTop();
    void HideAdmobBannerTopRight();
    void HideAdmobBannerBottomRight();
    void HideAdmobBannerBottomLeft();
    void HideAllAds();
    // The top and both bottom banners: what a menu or a pause showed over play.
    void HidePlayBanners();

    void ShowInterstitial();
    void HideInterstitial() {}
    void DestroyInterstitial();
    static void ShowEngineAds();
    static void HideEngineAds() {}

    void ShowRewardBasedVideo(int myrewardType);
    static void ShowEngineRewardedVideo();
    bool CheckRewardedVideo() const;

    void Update() override;
    void OnDestroy() override;

    // ---- callbacks, on the SDK's thread ----
    static void Callback();
    static void HandleShowResult(engine::ShowResult result);
    static void HandleRewardBasedVideoLoaded();
    static void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    static void HandleRewardBasedVideoOpened();
    static void HandleRewardBasedVideoStarted();
    static void HandleRewardBasedVideoRewarded(const engine::Reward& reward);
    static void HandleRewardBasedVideoClosed();
    static void HandleRewardBasedVideoLeftApplication();

    static void Register();

  private:
    void RequestBanner();
    void RequestInterstitial();
    static void InitializeEngineAds();
    void RequestRewardBasedVideo();
    void GiveRewardsMine();

    static inline engine::Handle<AdsManager> instance;
    RESET_WITH_ENGINE(instance);
};
