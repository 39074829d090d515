/*
 * Shows ads through AdsManager against the simulated services and checks what comes of them: the
 * reward, the banners, the interstitial and the log. A rewarded test picks a simulation mode,
 * starts the ads scene, shows a video, waits for the simulation to go idle and then steps frames,
 * because the reward is handed out in a frame and not in the SDK's callback. Grants reads the
 * result from the trace on stdout, so it has to be hooked before the video is shown. VideoCase
 * runs the same steps with the engine's ads service on and off.
 */
#include <algorithm>
#include <string>

#include "ServiceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Probes.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/services/EngineAds.h"
#include "engine/services/ServiceLog.h"
#include "engine/ui/UIModule.h"
#include "foundation/GameTypes.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/AdsManager.h"
#include "foundation/services/Platform.h"
#include "levels/minigames/ElectricalPasswordLock.h"

using engine::AdsMode;
using engine::AdsSimulation;

namespace {

const char* kAdsScene =
    R"({"objects": [{"name": "InitAds", "components": [{"type": "InitializeAdsManager"}]}]})";

// Counts the video bonuses granted: each opens the video-bonus dialog through the screen manager, as
// the trace shows it. A grant made on the SDK's thread would come before the next frame.
struct Grants {
    // Running total: Count() adds the newly captured openings to it and returns the sum, so a
    // single grant still reads 1 when counted twice.
    int videoBonus = 0;

    // Must run before the video is shown, since only output printed after the capture starts can
    // be counted. The screen manager is kept across loads so that the scene StartAds() brings in
    // later does not take it away.
    void Hook() {
        engine::GameObject* ui = engine::GameObject::Create("UIMgr");
        ui->AddComponent<UIMgr>();
        engine::DontDestroyOnLoad(ui);
        engine::Trace::SetEnabled(true);
        ::testing::internal::CaptureStdout();
        capturing_ = true;
    }
    // The grants since the last count.
    int Count() {
        // Without Hook() no capture is open, and GetCapturedStdout() needs one.
        if (!capturing_) return videoBonus;
        // Reading the text also ends the capture, so a new one is opened below to catch what later
        // frames print.
        const std::string out = ::testing::internal::GetCapturedStdout();
        for (size_t at = out.find(kOpened); at != std::string::npos; at = out.find(kOpened, at + 1))
            ++videoBonus;
        ::testing::internal::CaptureStdout();
        return videoBonus;
    }
    // Closes the open capture, because gtest allows one stdout capture at a time and the next
    // Hook() would fail. The trace switch is global and would otherwise stay on for later tests.
    ~Grants() {
        if (!capturing_) return;
        ::testing::internal::GetCapturedStdout();
        engine::Trace::SetEnabled(false);
    }

  private:
    static constexpr const char* kOpened = "screen: open eu_video_ad_ui";
    // Set by Hook() and never cleared: Count() reopens the capture each time it reads it, so the
    // destructor still has one to close.
    bool capturing_ = false;
};

// One row of the table: the simulated outcome, the service that plays the video, the total of
// grants expected at the end and a line the log must contain.
struct VideoCase {
    AdsMode mode;
    bool engineService;  // the engine's ads service runs; else the SDK's video is used
    int granted;
    const char* logLine;
};

// Serves both TEST_P and TEST_F. GetParam() has a value only in the TEST_P runs, so StartAds() and
// WaitForCheck() must not use it.
class RewardedVideoTest : public ServiceTest, public ::testing::WithParamInterface<VideoCase> {
  protected:
    // The ads scene started and every first load delivered.
    void StartAds() {
        // The first frame starts the scene's component, the idle wait lets its load requests
        // finish, and the second frame gives the main thread a turn to take up their results.
        WriteScene("Ads", kAdsScene);
        UseScenes({"Ads"});
        Frames(1);
        AdsSimulation::WaitIdle();
        Frames(1);
    }
    // Long enough for the once-a-second reward check.
    static void WaitForCheck() { Frames(70); }
};

}  // namespace

// The second show comes while the first video plays and must not add a grant: a filled video ends
// with a total of 1, the other modes with 0. The reward check is waited for twice with an idle
// wait between, so a late second grant would be counted too.
TEST_P(RewardedVideoTest, GrantsExactlyOnceOnTheMainThreadEvenWhenShownTwice) {
    // The mode and the service switch are set before StartAds(), because the first loads already
    // run there.
    AdsSimulation::SetMode(GetParam().mode);
    engine::EngineAds::SetSupported(GetParam().engineService);
    engine::LogCapture log;
    Grants grants;
    grants.Hook();
    StartAds();

    AdsManager* ads = AdsManager::GetInstance();
    ads->ShowRewardBasedVideo(0);
    ads->ShowRewardBasedVideo(0);  // while the first one plays
    AdsSimulation::WaitIdle();
    EXPECT_EQ(grants.Count(), 0);  // never inside the SDK's callback
    WaitForCheck();
    AdsSimulation::WaitIdle();
    WaitForCheck();

    EXPECT_EQ(grants.Count(), GetParam().granted);
    EXPECT_TRUE(log.Contains(GetParam().logLine)) << GetParam().logLine;
}

// Each mode appears once per service. With the SDK, Fill and Skip log the same closing line, so
// only the grant count tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Modes, RewardedVideoTest,
    ::testing::Values(VideoCase{AdsMode::Fill, true, 1, "Video completed - Offer a reward to the player"},
                      VideoCase{AdsMode::Skip, true, 0, "Video was skipped - Do NOT reward the player"},
                      VideoCase{AdsMode::Fail, true, 0, "Video failed to show"},
                      VideoCase{AdsMode::NoFill, true, 0,
                                "HandleRewardBasedVideoFailedToLoad event received with message: No fill"},
                      VideoCase{AdsMode::Fill, false, 1, "HandleRewardBasedVideoClosed event received"},
                      VideoCase{AdsMode::Skip, false, 0, "HandleRewardBasedVideoClosed event received"},
                      VideoCase{
                          AdsMode::Fail, false, 0,
                          "HandleRewardBasedVideoFailedToLoad event received with message: Internal error"},
                      VideoCase{AdsMode::NoFill, false, 0,
                                "HandleRewardBasedVideoFailedToLoad event received with message: No fill"}),
    [](const auto& info) {
        // Every mode has two rows, so the suffix keeps the test names distinct, which gtest
        // requires.
        return std::string(AdsSimulation::ModeName(info.param.mode)) +
               (info.param.engineService ? "_engine" : "_sdk");
    });

// At time scale 0 a single frame is enough for the reward, against the 70 frames that
// WaitForCheck() allows while time runs.
TEST_F(RewardedVideoTest, WhilePausedTheRewardComesOnTheNextFrame) {
    Grants grants;
    grants.Hook();
    StartAds();
    engine::Time::SetTimeScale(0);
    AdsManager::GetInstance()->ShowRewardBasedVideo(0);
    AdsSimulation::WaitIdle();
    Frames(1);
    EXPECT_EQ(grants.Count(), 1);
}

// Argument 1 spends the video on the running mini-game: the lock completes and no bonus dialog
// opens, so the count stays 0. Once the lock is destroyed, the same call has nothing to complete
// and must not fall back to the bonus that argument 0 gives.
TEST_F(RewardedVideoTest, SkippingAMiniGameNeedsARunningOne) {
    engine::UIModule::Install();
    RegisterGameTypes();
    Grants grants;
    grants.Hook();
    StartAds();
    engine::Time::SetTimeScale(0);
    auto* lock = engine::GameObject::Create("Lock")->AddComponent<ElectricalPasswordLock>();
    Frames(1);
    AdsManager* ads = AdsManager::GetInstance();
    ads->ShowRewardBasedVideo(1);
    AdsSimulation::WaitIdle();
    Frames(1);
    EXPECT_TRUE(lock->m_bComplete);
    EXPECT_EQ(grants.Count(), 0);

    engine::Destroy(lock->gameObject());  // no mini-game runs
    Frames(1);
    AdsSimulation::WaitIdle();
    ads->ShowRewardBasedVideo(1);
    AdsSimulation::WaitIdle();
    Frames(1);
    EXPECT_EQ(grants.Count(), 0);
}

// Calls made before the start are dropped, not queued: the top banner asked for first is still
// hidden after StartAds(). The probe lists banners in a fixed order, not in call order:
// bottom-left is shown before bottom-right but is read after it.
TEST_F(RewardedVideoTest, BannersFollowTheShowAndHideCalls) {
    AdsManager* ads = AdsManager::GetInstance();
    ads->ShowBannerTop();  // before the services start: nothing
    ads->HideAdmobBannerTop();
    StartAds();
    EXPECT_EQ(engine::Probes::Read("ads_banners"), "none");  // the start-up hides all four

    ads->ShowBannerTop();
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomRight();
    EXPECT_EQ(engine::Probes::Read("ads_banners"), "top,bottom-right,bottom-left");
    ads->ShowBannerTopRight();
    ads->HideAdmobBannerTop();
    ads->HideAdmobBannerBottomLeft();
    EXPECT_EQ(engine::Probes::Read("ads_banners"), "top-right,bottom-right");
    ads->HideAllAds();
    EXPECT_EQ(engine::Probes::Read("ads_banners"), "none");
}

TEST_F(ServiceTest, AdsStartOnceWithTheSettingsIds) {
    engine::LogCapture log;
    WriteScene("Ads", kAdsScene);
    UseScenes({"Ads"});
    Frames(1);
    AdsManager* ads = AdsManager::GetInstance();
    EXPECT_EQ(ads->AdmobBannerID1, "cellblock-banner-top");
    EXPECT_EQ(ads->RectBannerID, "cellblock-banner-bottom-left");
    EXPECT_EQ(AdsManager::EngineAdsGameID, "1000001");
    // The scene has already started the ads, so this is a second start; the counts of 1 below show
    // that it neither logs, makes banners nor loads a video again.
    ads->InitializeAds();
    AdsSimulation::WaitIdle();
    Frames(1);
    EXPECT_EQ(log.Count("Initializing ads"), 1);
    EXPECT_EQ(engine::ServiceLog::CountRecords("ads: banner top made"), 1);
    auto records = engine::ServiceLog::Records();
    EXPECT_EQ(std::count(records.begin(), records.end(), "ads: rewarded video load"), 1);
    // The game id stays out of the log.
    EXPECT_EQ(log.Count("1000001"), 0);
    EXPECT_TRUE(log.Contains("test mode off"));
    EXPECT_TRUE(ads->gameObject()->keptAcrossLoads());
}

TEST_F(ServiceTest, InterstitialFallsBackToTheEnginePlacementAndIsRequestedAgain) {
    AdsManager* ads = AdsManager::GetInstance();
    ads->ShowInterstitial();  // before the start: nothing
    EXPECT_EQ(engine::ServiceLog::CountRecords("interstitial"), 0);

    AdsManager::EngineAdsGameID = "game";
    ads->AdmobIntersID = "";  // the SDK's interstitial never loads
    ads->InitializeAds();
    AdsSimulation::WaitIdle();
    ads->ShowInterstitial();
    AdsSimulation::WaitIdle();
    EXPECT_EQ(engine::ServiceLog::CountRecords("ads: engine ads show video"), 1);
    // One is made at the start and one more after the show, although the engine's service played
    // the video in its place.
    EXPECT_EQ(engine::ServiceLog::CountRecords("ads: interstitial made"), 2);
    EXPECT_EQ(engine::EngineAds::shownCount(), 1);
}

TEST_F(ServiceTest, MissingEngineAdsGameIdIsLoggedAndTheSdkStillWorks) {
    engine::LogCapture log;
    AdsManager::EngineAdsGameID = "";
    AdsManager* ads = AdsManager::GetInstance();
    ads->myAdmobRewardedID = "unit";
    ads->InitializeAds();
    AdsSimulation::WaitIdle();
    // The missing id costs one Error and leaves the engine's service uninitialised, yet a rewarded
    // video is still ready, so the SDK's path does not depend on the engine's.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_FALSE(engine::EngineAds::isInitialized());
    EXPECT_TRUE(ads->CheckRewardedVideo());
}

TEST_F(RewardedVideoTest, AVideoReachesOnlyAMiniGameStillOpenAndUndecided) {
    engine::UIModule::Install();
    RegisterGameTypes();
    StartAds();
    engine::Time::SetTimeScale(0);
    auto* lock = engine::GameObject::Create("Lock")->AddComponent<ElectricalPasswordLock>();
    Frames(1);
    // Deactivating, unlike destroying, keeps the lock readable, so IsDecided() can still be asked
    // after the video. The same video completes an active lock in
    // SkippingAMiniGameNeedsARunningOne.
    lock->gameObject()->SetActive(false);  // closed before the video ended
    AdsManager* ads = AdsManager::GetInstance();
    ads->ShowRewardBasedVideo(1);
    AdsSimulation::WaitIdle();
    Frames(1);
    EXPECT_FALSE(lock->IsDecided());
}
