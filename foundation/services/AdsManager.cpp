/*
 * Requests and shows ads from two sources and turns a watched video into a reward. InitializeAds
 * builds the banners and the interstitial from the id fields, so those must be filled first; until
 * then the show and hide calls find null pointers and do nothing. Showing a rewarded video stores
 * what it is for in rewardType, and the completion callbacks only raise the atomic callbackCalled.
 * Update later takes that flag on the main thread and GiveRewardsMine acts on the stored type.
 */
#include "foundation/services/AdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/MobileAds.h"
#include "engine/services/RewardBasedVideoAd.h"
#include "engine/services/ServiceLog.h"
#include "foundation/services/Platform.h"
#include "levels/minigames/BaseSmallGame.h"

namespace {

constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";

// Enough of an id to tell builds apart in a log, not the id.
std::string MaskedId(const std::string& id) {
    // An id of four characters or fewer would be shown whole, and below four the unsigned
    // subtraction further down would wrap and make substr throw. A longer one keeps its tail:
    // "1234567" becomes "****4567".
    if (id.size() <= 4) return "****";
    return "****" + id.substr(id.size() - 4);
}

void Show(const std::unique_ptr<engine::BannerView>& banner) {
    if (banner) banner->Show();
}

void Hide(const std::unique_ptr<engine::BannerView>& banner) {
    if (banner) banner->Hide();
}

}  // namespace

// Defined here and not in the header, which only forward-declares the ad classes: unique_ptr needs
// the complete type to delete its object.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

AdsManager* AdsManager::GetInstance() {
    // The handle is empty before the first call and after OnDestroy; in both cases a new object is
    // made and kept across scene loads.
    if (AdsManager* m = instance.Get()) return m;
    engine::GameObject* obj = engine::GameObject::Create("AdsManager");
    AdsManager* manager = obj->AddComponent<AdsManager>();
    instance = manager;
    engine::DontDestroyOnLoad(obj);
    return manager;
}

// Needs the id fields and EngineAdsGameID set beforehand. A second call returns at once, so ids
// changed later do not rebuild the banners.
void AdsManager::InitializeAds() {
    if (isInitialized) return;
    isInitialized = true;
    // An engine reset stands for a new process: the SDK objects are gone with it.
    engine::Engine::AddHook(engine::FramePhase::Reset, [] {
        isInitialized = false;
        callbackCalled = false;
    });
    engine::Log::Info("Initializing ads");
    // Nothing waits for the completion callback; the requests follow immediately.
    engine::MobileAds::Initialize([] {});
    RequestBanner();
    RequestInterstitial();
    InitializeEngineAds();

    // The SDK owns this shared object, so it is held as a raw pointer and never deleted here.
    rewardBasedVideo = &engine::RewardBasedVideoAd::Instance();
    RequestRewardBasedVideo();
    // The handlers are static functions, so the subscriptions hold no pointer to this component
    // and do not depend on its lifetime.
    rewardBasedVideo->OnAdLoaded.Subscribe(&HandleRewardBasedVideoLoaded);
    rewardBasedVideo->OnAdFailedToLoad.Subscribe(&HandleRewardBasedVideoFailedToLoad);
    rewardBasedVideo->OnAdOpening.Subscribe(&HandleRewardBasedVideoOpened);
    rewardBasedVideo->OnAdStarted.Subscribe(&HandleRewardBasedVideoStarted);
    rewardBasedVideo->OnAdRewarded.Subscribe(&HandleRewardBasedVideoRewarded);
    rewardBasedVideo->OnAdClosed.Subscribe(&HandleRewardBasedVideoClosed);
    rewardBasedVideo->OnAdLeavingApplication.Subscribe(&HandleRewardBasedVideoLeftApplication);
}

void AdsManager::RequestBanner() {
    using engine::AdPosition;
    using engine::AdSize;
    bannerView1 = std::make_unique<engine::BannerView>(AdmobBannerID1, AdSize::Banner, AdPosition::Top);
    bannerView2 = std::make_unique<engine::BannerView>(AdmobBannerID2, AdSize::Banner, AdPosition::TopRight);
    bannerView3 =
        std::make_unique<engine::BannerView>(AdmobBannerID3, AdSize::Banner, AdPosition::BottomRight);
    rectBannerView =
        std::make_unique<engine::BannerView>(RectBannerID, AdSize::Banner, AdPosition::BottomLeft);
    bannerView1->LoadAd(engine::AdRequest());
    bannerView2->LoadAd(engine::AdRequest());
    bannerView3->LoadAd(engine::AdRequest());
    rectBannerView->LoadAd(engine::AdRequest());
}

void AdsManager::RequestInterstitial() {
    interstitial = std::make_unique<engine::InterstitialAd>(AdmobIntersID);
    interstitial->LoadAd(engine::AdRequest());
}

// Each early return skips the engine's ads alone; InitializeAds carries on with the rewarded video
// of the SDK.
void AdsManager::InitializeEngineAds() {
    if (EngineAdsGameID.empty()) {
        engine::Log::Error("Engine ads game id is not set");
        return;
    }
    if (!engine::EngineAds::isSupported()) {
        engine::Log::Warning("Engine ads are not supported on this platform");
        return;
    }
    if (engine::EngineAds::isInitialized()) {
        engine::Log::Info("Engine ads are already initialized");
        return;
    }
    const bool testMode = false;
    engine::Log::Info("Initializing engine ads with game id " + MaskedId(EngineAdsGameID) + ", test mode " +
                      (testMode ? "on" : "off"));
    engine::EngineAds::Initialize(EngineAdsGameID, testMode);
}

// Unlike a banner or the interstitial, which get their id on construction, the shared video takes
// its id with every load.
void AdsManager::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->LoadAd(engine::AdRequest(), myAdmobRewardedID);
}

void AdsManager::ShowBannerTop() {
    Show(bannerView1);
}
void AdsManager::ShowBannerTopRight() {
    Show(bannerView2);
}
void AdsManager::ShowBannerBottomRight() {
    Show(bannerView3);
}
void AdsManager::ShowBannerBottomLeft() {
    Show(rectBannerView);
}
void AdsManager::HideAdmobBannerTop() {
    Hide(bannerView1);
}
void AdsManager::HideAdmobBannerTopRight() {
    Hide(bannerView2);
}
void AdsManager::HideAdmobBannerBottomRight() {
    Hide(bannerView3);
}
void AdsManager::HideAdmobBannerBottomLeft() {
    Hide(rectBannerView);
}

// Leaves the top right banner as it is; HideAllAds covers that one too.
void AdsManager::HidePlayBanners() {
    HideAdmobBannerTop();
    HideAdmobBannerBottomLeft();
    HideAdmobBannerBottomRight();
}

void AdsManager::HideAllAds() {
    HideAdmobBannerTop();
    HideAdmobBannerTopRight();
    HideAdmobBannerBottomRight();
    HideAdmobBannerBottomLeft();
}

// Falls back to the engine's ads when the interstitial has not loaded. Both branches end in a new
// request, so a load that failed earlier is tried again for the next call.
void AdsManager::ShowInterstitial() {
    if (!interstitial) return;
    if (interstitial->IsLoaded()) {
        interstitial->Show();
    } else {
        ShowEngineAds();
    }
    RequestInterstitial();
}

void AdsManager::DestroyInterstitial() {
    if (interstitial) interstitial->Destroy();
}

// Being static, it reads the placement through the instance handle and uses "video" when there is
// no instance. The cast gives null for content of another kind, and then nothing is shown.
void AdsManager::ShowEngineAds() {
    auto content = std::dynamic_pointer_cast<engine::ShowAdPlacementContent>(
        engine::EngineAds::GetPlacementContent(instance ? instance->placementId : "video"));
    if (content) content->Show();
}

void AdsManager::ShowRewardBasedVideo(int myrewardType) {
    // Stored before the video starts, because the completion callback carries no purpose and
    // GiveRewardsMine reads this field afterwards.
    rewardType = myrewardType;
    if (engine::EngineAds::IsReady(REWARDED_PLACEMENT)) {
        ShowEngineRewardedVideo();
    } else if (rewardBasedVideo) {
        rewardBasedVideo->Show();
        RequestRewardBasedVideo();
    }
}

void AdsManager::ShowEngineRewardedVideo() {
    if (!engine::EngineAds::IsReady(REWARDED_PLACEMENT)) return;
    auto content = std::dynamic_pointer_cast<engine::ShowAdPlacementContent>(
        engine::EngineAds::GetPlacementContent(REWARDED_PLACEMENT));
    if (content) content->Show(engine::ShowOptions{&HandleShowResult});
}

// Tells whether either source has a video, not which one will play: ShowRewardBasedVideo prefers
// the engine's ads when both are ready.
bool AdsManager::CheckRewardedVideo() const {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) return true;
    return engine::EngineAds::IsReady(REWARDED_PLACEMENT);
}

void AdsManager::Update() {
    // With time stopped, deltaTime would not advance the timer, so the flag is checked on every
    // frame and a reward still arrives during a pause. Otherwise the timer must pass
    // updateFrequency, not just reach it: at 0.25 s per frame and a limit of 1, four frames give
    // exactly 1.0 and the fifth triggers the check.
    if (engine::Time::timeScale() > 0) {
        adTimer += engine::Time::deltaTime();
        if (!(adTimer > updateFrequency)) return;
        adTimer = 0;
    }
    // Taken and cleared in one step, so a flag set meanwhile is not lost.
    if (callbackCalled.exchange(false)) GiveRewardsMine();
}

// Update has already cleared the flag, so a reward that finds no matching game, or a type other
// than 0 and 1, is dropped and not retried.
void AdsManager::GiveRewardsMine() {
    if (rewardType == 1) {
        // Only a game still on screen and undecided is won; a late video finds none.
        BaseSmallGame* game = BaseSmallGame::GetInstance();
        if (game && game->gameObject()->activeInHierarchy() && !game->IsDecided()) game->Success();
    } else if (rewardType == 0) {
        Platform::GetInstance()->VideoClosed("complete");
    }
}

void AdsManager::OnDestroy() {
    // Clears the handle only if it refers to this component, so destroying another AdsManager does
    // not lose the kept one.
    if (instance.Get() == this) instance.Reset();
}

// Touches nothing but the atomic, since it runs off the main thread. The flag does not count: two
// completions before the next check give one reward.
void AdsManager::Callback() {
    callbackCalled = true;
}

void AdsManager::HandleShowResult(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Finished:
            engine::ServiceLog::Info("Video completed - Offer a reward to the player");
            Callback();
            break;
        case engine::ShowResult::Skipped:
            engine::ServiceLog::Warning("Video was skipped - Do NOT reward the player");
            break;
        case engine::ShowResult::Failed:
            engine::ServiceLog::Error("Video failed to show");
            break;
    }
}

void AdsManager::HandleRewardBasedVideoLoaded() {
    engine::ServiceLog::Info("HandleRewardBasedVideoLoaded event received");
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    engine::ServiceLog::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdsManager::HandleRewardBasedVideoOpened() {
    engine::ServiceLog::Info("HandleRewardBasedVideoOpened event received");
}

void AdsManager::HandleRewardBasedVideoStarted() {
    engine::ServiceLog::Info("HandleRewardBasedVideoStarted event received");
}

// The SDK's amount is ignored; what the player gets depends on rewardType. Closing a video grants
// nothing by itself.
void AdsManager::HandleRewardBasedVideoRewarded(const engine::Reward& /*reward*/) {
    Callback();
}

void AdsManager::HandleRewardBasedVideoClosed() {
    engine::ServiceLog::Info("HandleRewardBasedVideoClosed event received");
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
    engine::ServiceLog::Info("HandleRewardBasedVideoLeftApplication event received");
}

void AdsManager::Register() {
    engine::TypeBuilder<AdsManager>("AdsManager");
}
