/*
 * Puts the simulated ads through loading, showing and closing, and checks which events and results
 * come back in each mode. The ad calls are made on the test's own thread while events and results
 * arrive later from a worker, so the tests subscribe first, make their calls, and then wait for
 * the worker to go idle or step frames before they look. What callbacks collect is therefore kept
 * behind a mutex or in an atomic. Mode, delay and clock are static settings of the simulation,
 * shared by all ad types, and so is the one full screen that interstitials and videos compete for.
 */
#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/Probes.h"
#include "engine/services/BannerView.h"
#include "engine/services/EngineAds.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardBasedVideoAd.h"
#include "engine/services/ServiceLog.h"

using engine::AdsMode;
using engine::AdsSimulation;

namespace {

// Collects the rewarded video's events in order, with the thread each came on.
struct VideoJournal {
    // Guards both members below while callbacks write them. The tests read them without it, but
    // only once the worker is idle or the frames that deliver the events have been stepped.
    std::mutex mutex;
    std::vector<std::string> events;
    // Sticky: one event on the main thread sets it for good, so a single check at the end covers
    // the whole run.
    bool onMainThread = false;

    // The thread is asked for here, inside the callback, because only here is the delivering
    // thread the current one.
    void Note(std::string e) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(std::move(e));
        onMainThread = onMainThread || engine::ServiceLog::OnMainThread();
    }
    // The handlers capture this and the video is a shared instance, so the journal must outlive
    // any event still on its way. The tests let the video play out before the journal goes out of
    // scope.
    void Watch(engine::RewardBasedVideoAd& video) {
        video.OnAdLoaded.Subscribe([this] { Note("loaded"); });
        video.OnAdFailedToLoad.Subscribe([this](std::string why) { Note("failed: " + why); });
        video.OnAdOpening.Subscribe([this] { Note("opening"); });
        video.OnAdStarted.Subscribe([this] { Note("started"); });
        video.OnAdRewarded.Subscribe([this](engine::Reward) { Note("rewarded"); });
        video.OnAdClosed.Subscribe([this] { Note("closed"); });
        video.OnAdLeavingApplication.Subscribe([this] { Note("left"); });
    }
};

// One row per mode: the first expectations are for RewardBasedVideoAd, the last two for EngineAds.
struct ModeCase {
    AdsMode mode;
    std::vector<std::string> videoEvents;  // of a show, loads left out
    int loads;                             // of the two loads, those that filled
    // Result of the first show. When engineReady is false the test expects Failed without looking
    // here.
    engine::ShowResult engineResult;
    // Expected after Initialize and again once the show is over. Fail is ready and still ends in
    // Failed, so readiness promises no finished show.
    bool engineReady;
};

// The second show comes while the first plays: a delay long enough that no scheduling hiccup between
// two statements outlasts a whole video.
class AdsModeTest : public ServicesTest, public ::testing::WithParamInterface<ModeCase> {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Must follow the base SetUp, which sets the delay to 1 ms.
        AdsSimulation::SetDelay(std::chrono::milliseconds(20));
    }
};

}  // namespace

// Two loads and two shows are asked for in each mode. With Fill both loads fill but only the first
// show plays, which gives two "loaded" events, one run of show events and a shownCount of 1.
TEST_P(AdsModeTest, RewardedVideoEventsComeFromTheWorkerPerMode) {
    AdsSimulation::SetMode(GetParam().mode);
    auto& video = engine::RewardBasedVideoAd::Instance();
    VideoJournal journal;
    journal.Watch(video);
    video.LoadAd({}, "unit-rewarded");
    // Without this wait the first Show could come before the video has loaded.
    AdsSimulation::WaitIdle();
    video.Show();
    video.LoadAd({}, "unit-rewarded");
    video.Show();  // the first one is still playing, the next one still loading
    AdsSimulation::WaitIdle();
    std::vector<std::string> shown;
    int loads = 0;
    // The second load is made while the first video plays, so its event can fall among the show's
    // events. Loads are counted apart, which leaves the order of the show events to be compared
    // exactly. Failure texts are left out of both.
    for (const std::string& e : journal.events) {
        if (e == "loaded")
            ++loads;
        else if (e.rfind("failed", 0) != 0)
            shown.push_back(e);
    }
    EXPECT_EQ(shown, GetParam().videoEvents);
    EXPECT_EQ(loads, GetParam().loads);
    // Fill and Skip both give 1: a skipped video counts as shown although it brings no reward.
    EXPECT_EQ(video.shownCount(), GetParam().loads > 0 ? 1 : 0);
    EXPECT_FALSE(journal.onMainThread);
    // The screen must be free again after the close, or no later full screen ad could show.
    EXPECT_FALSE(AdsSimulation::fullScreenShowing());
}

// The same modes through the placement interface: nothing is available before Initialize, and each
// Show reports exactly one result, even when it is refused.
TEST_P(AdsModeTest, EngineServiceReadinessAndResultPerMode) {
    AdsSimulation::SetMode(GetParam().mode);
    EXPECT_FALSE(engine::EngineAds::IsReady("rewardedVideo"));
    EXPECT_EQ(engine::EngineAds::GetPlacementContent("rewardedVideo"), nullptr);
    engine::EngineAds::Initialize("game", false);
    AdsSimulation::WaitIdle();
    EXPECT_EQ(engine::EngineAds::IsReady("rewardedVideo"), GetParam().engineReady);

    std::mutex m;
    std::vector<engine::ShowResult> results;
    // Captures locals by reference, which holds because WaitIdle below lets both results arrive
    // before the test returns.
    auto note = [&](engine::ShowResult r) {
        std::lock_guard<std::mutex> lock(m);
        results.push_back(r);
    };
    // Content is expected in every mode, NoFill included, so a non-null pointer does not mean that
    // the placement is ready.
    auto content = std::dynamic_pointer_cast<engine::ShowAdPlacementContent>(
        engine::EngineAds::GetPlacementContent("rewardedVideo"));
    ASSERT_NE(content, nullptr);
    content->Show({note});
    // A show under way takes readiness away, also in the modes that had it a moment ago.
    EXPECT_FALSE(engine::EngineAds::IsReady("rewardedVideo"));
    content->Show({note});  // while the first shows
    AdsSimulation::WaitIdle();
    // The second show fails at once; the order of the two results is the worker's.
    std::vector<engine::ShowResult> expected{engine::ShowResult::Failed, GetParam().engineReady
                                                                             ? GetParam().engineResult
                                                                             : engine::ShowResult::Failed};
    // Sorting both sides compares them without regard to order: for Fill, Failed then Finished
    // passes just as Finished then Failed does.
    std::sort(results.begin(), results.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(results, expected);
    // Readiness comes back after the show without another Initialize.
    EXPECT_EQ(engine::EngineAds::IsReady("rewardedVideo"), GetParam().engineReady);
}

// Each row runs through both tests above. The last argument names the runs after their mode; gtest
// needs these names to be unique and free of spaces and punctuation, which holds for "fill",
// "nofill", "skip" and "fail".
INSTANTIATE_TEST_SUITE_P(
    Modes, AdsModeTest,
    ::testing::Values(
        ModeCase{AdsMode::Fill,
                 {"opening", "started", "rewarded", "closed"},
                 2,
                 engine::ShowResult::Finished,
                 true},
        ModeCase{AdsMode::Skip, {"opening", "started", "closed"}, 2, engine::ShowResult::Skipped, true},
        ModeCase{AdsMode::NoFill, {}, 0, engine::ShowResult::Failed, false},
        ModeCase{AdsMode::Fail, {}, 0, engine::ShowResult::Failed, true}),
    [](const auto& info) { return std::string(AdsSimulation::ModeName(info.param.mode)); });

// Two banners with separate places and states; the probe names the places of those on screen, or
// "none".
TEST_F(ServicesTest, BannersLoadShowHideAndDestroyAtTheirPlaces) {
    engine::BannerView top("unit-top", engine::AdSize::Banner, engine::AdPosition::Top);
    engine::BannerView left("unit-left", engine::AdSize::Banner, engine::AdPosition::BottomLeft);
    std::atomic<int> loaded{0};
    top.OnAdLoaded().Subscribe([&] { ++loaded; });
    top.LoadAd({});
    left.LoadAd({});
    // Whether or not the load has landed by now, the banner must end up hidden: a finished load
    // does not undo a Hide.
    left.Hide();
    AdsSimulation::WaitIdle();
    EXPECT_EQ(loaded.load(), 1);
    EXPECT_TRUE(top.isShowing());
    EXPECT_FALSE(left.isShowing());
    // Both banners have loaded, but only the one showing is listed.
    EXPECT_EQ(engine::Probes::Read("ads_banners"), "top");
    left.Show();
    top.Hide();
    EXPECT_EQ(engine::Probes::Read("ads_banners"), "bottom-left");
    left.Destroy();
    // Show after Destroy must be harmless and bring nothing back.
    left.Show();
    EXPECT_FALSE(left.isShowing());
    EXPECT_EQ(engine::Probes::Read("ads_banners"), "none");
}

TEST_F(ServicesTest, NothingLoadsWithoutFillOrUnitId) {
    AdsSimulation::SetMode(AdsMode::NoFill);
    engine::BannerView banner("unit", engine::AdSize::Banner, engine::AdPosition::TopRight);
    // The empty id is reported as such even though the mode is NoFill, so the id's failure takes
    // precedence over the missing fill.
    engine::InterstitialAd interstitial("");
    std::mutex m;
    std::vector<std::string> failures;
    banner.OnAdFailedToLoad().Subscribe([&](std::string why) {
        std::lock_guard<std::mutex> lock(m);
        failures.push_back(why);
    });
    interstitial.OnAdFailedToLoad().Subscribe([&](std::string why) {
        std::lock_guard<std::mutex> lock(m);
        failures.push_back(why);
    });
    banner.LoadAd({});
    interstitial.LoadAd({});
    AdsSimulation::WaitIdle();
    // The order is checked too: both loads have the same delay, so the failures come in the order
    // of the calls.
    EXPECT_EQ(failures, (std::vector<std::string>{"No fill", "Invalid ad unit id"}));
    EXPECT_FALSE(banner.isShowing());
    // With nothing loaded, Show does nothing and is not counted.
    interstitial.Show();
    EXPECT_EQ(interstitial.shownCount(), 0);
}

TEST_F(ServicesTest, OneFullScreenAdAtATime) {
    AdsSimulation::SetDelay(
        std::chrono::milliseconds(20));  // the video's show lands while the interstitial plays
    engine::InterstitialAd interstitial("unit");
    auto& video = engine::RewardBasedVideoAd::Instance();
    std::atomic<int> closed{0};
    interstitial.OnAdClosed().Subscribe([&] { ++closed; });
    interstitial.LoadAd({});
    video.LoadAd({}, "unit");
    AdsSimulation::WaitIdle();
    ASSERT_TRUE(interstitial.IsLoaded());
    ASSERT_TRUE(video.IsLoaded());
    interstitial.Show();
    // Checked with no wait in between: the screen must count as taken as soon as Show returns, not
    // when the worker gets to the opening event.
    EXPECT_TRUE(AdsSimulation::fullScreenShowing());
    EXPECT_FALSE(engine::EngineAds::IsReady("video"));
    video.Show();  // loaded, but the interstitial holds the screen
    AdsSimulation::WaitIdle();
    EXPECT_EQ(interstitial.shownCount(), 1);
    EXPECT_EQ(video.shownCount(), 0);
    // A refused show does not use up the loaded video; it can still be shown later.
    EXPECT_TRUE(video.IsLoaded());
    EXPECT_EQ(closed.load(), 1);
    EXPECT_FALSE(AdsSimulation::fullScreenShowing());
}

TEST_F(ServicesTest, ResetDropsEventsOnTheirWay) {
    // Far longer than the statements up to Restart take, so the load is still pending when the
    // engine resets.
    AdsSimulation::SetDelay(std::chrono::milliseconds(200));
    auto& video = engine::RewardBasedVideoAd::Instance();
    std::atomic<int> events{0};
    video.OnAdLoaded.Subscribe([&] { ++events; });
    video.LoadAd({}, "unit");
    Restart();
    AdsSimulation::WaitIdle();
    EXPECT_EQ(events.load(), 0);
    EXPECT_EQ(video.OnAdLoaded.Count(), 0);
    // The reset also removes the subscriber, so the zero event count alone would not prove that
    // the load was dropped. This does.
    EXPECT_FALSE(video.IsLoaded());
}

TEST_F(ServicesTest, WorkerLogLinesReachTheEngineLogOnTheNextFrame) {
    engine::LogCapture log;
    // Joined at once, so the warning has surely been issued before the check below. Its absence
    // there means that it is held back, not late.
    std::thread([] { engine::ServiceLog::Warning("from the worker"); }).join();
    EXPECT_FALSE(log.Contains("from the worker"));
    Frames(1);
    EXPECT_EQ(log.Count("from the worker"), 1);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

// Headless, an event falls due by the frame clock: however long the wall clock runs, a video loads
// on the frame its delay has passed, and its events still come from the worker.
TEST_F(ServicesTest, OnTheFrameClockEventsFallDueByFrames) {
    AdsSimulation::SetClock(engine::AdsClock::Frame);
    AdsSimulation::SetDelay(std::chrono::milliseconds(30));
    auto& video = engine::RewardBasedVideoAd::Instance();
    VideoJournal journal;
    journal.Watch(video);
    video.LoadAd({}, "unit-rewarded");
    // Twice the delay in real time: on the wall clock the video would have loaded by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    Frames(1);  // 17 ms of the frame clock
    EXPECT_TRUE(journal.events.empty());
    Frames(2);  // 50 ms
    EXPECT_EQ(journal.events, std::vector<std::string>{"loaded"});
    video.Show();
    // A full second of frame time, enough for the whole video to play.
    Frames(60);
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    EXPECT_FALSE(journal.onMainThread);
    // The reset puts the wall clock back, so a test that picks the frame clock does not pass it on
    // to the next.
    engine::Engine::Reset();
    EXPECT_EQ(AdsSimulation::clock(), engine::AdsClock::Wall);
}

// Each name must survive the round trip through ParseMode and ModeName. Matching is
// case-sensitive, so "Fill" is refused, and an empty name gives no mode rather than a default.
TEST(AdsModeParse, AcceptsTheFourModeNames) {
    for (const char* name : {"fill", "nofill", "skip", "fail"}) {
        auto mode = AdsSimulation::ParseMode(name);
        ASSERT_TRUE(mode.has_value()) << name;
        EXPECT_STREQ(AdsSimulation::ModeName(*mode), name);
    }
    EXPECT_FALSE(AdsSimulation::ParseMode("Fill").has_value());
    EXPECT_FALSE(AdsSimulation::ParseMode("").has_value());
}
