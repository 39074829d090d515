/*
 * Checks the object that ties the game to its device: its single instance, the saves on focus loss
 * and quit, toasts, links and exit listeners. The instance comes either from a scene or from the
 * first GetInstance() call, and it outlives scene loads. The save tests leave tutorial progress in
 * memory and a balance written but unflushed, trigger the event, then read back what was saved.
 * Static flags on the class outlast a single test, so a test that depends on one sets it first.
 */
#include "ServiceFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DateTime.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/services/FakeAndroidPlayer.h"
#include "engine/services/JavaRuntime.h"
#include "engine/services/ServiceLog.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"

namespace {

// Both scenes use this same text, so loading the second brings in a second Platform object beside
// the kept one.
const char* kPlatformScene = R"({"objects": [{"name": "Platform", "components": [
    {"type": "AudioSource", "playOnAwake": false}, {"type": "Platform"}]}]})";

}  // namespace

TEST_F(ServiceTest, PlatformIsKeptAcrossScenesAndALaterCopyDestroysItself) {
    WriteScene("First", kPlatformScene);
    WriteScene("Second", kPlatformScene);
    UseScenes({"First", "Second"});
    Frames(1);
    Platform* first = Platform::GetInstance();
    ASSERT_NE(first, nullptr);
    // The handle remembers the first object itself, so the later comparison shows which of the two
    // survived, not just that one did.
    engine::Handle<Platform> kept = first;

    engine::SceneManager::LoadScene("Second");
    // Leaves time for the load to finish and for the newcomer to be destroyed before the objects
    // are counted.
    Frames(2);
    EXPECT_EQ(kept.Get(), Platform::GetInstance());
    EXPECT_EQ(engine::FindObjectsOfType<Platform>().size(), 1u);
    EXPECT_TRUE(kept->gameObject()->keptAcrossLoads());
    // Videos are offered from the first frame on.
    EXPECT_TRUE(Platform::g_bAdIsReady);
}

TEST_F(ServiceTest, PlatformMadeOnFirstUseMarksTheFirstStartOnce) {
    // Cleared by hand so that a true value below can only have been set by GetInstance().
    Platform::IsFirstStartupGame = false;
    Platform* platform = Platform::GetInstance();
    ASSERT_NE(platform, nullptr);
    EXPECT_NE(platform->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_EQ(platform->gameObject()->name(), "Platform");
    EXPECT_TRUE(Platform::IsFirstStartupGame);
    // Making the platform also uses up the store's mark: the static flag stays true for this run
    // while the store already answers no.
    EXPECT_FALSE(GameDataMgr::GetInstance()->IsFirstStartupGame());

    // The used-up mark must be flushed before the new start, or the second start would look like
    // the first one again.
    engine::Prefs::Save();
    Start();
    Platform::IsFirstStartupGame = false;
    Platform::GetInstance();
    EXPECT_FALSE(Platform::IsFirstStartupGame);
}

TEST_F(ServiceTest, FocusLossSavesTheTutorialAndFlushes) {
    Platform::GetInstance();
    GuideProgressMgr::GetInstance()->SaveSuccessGuideProgress();  // in memory only
    GameDataMgr::GetInstance()->SetDollar(4321);                  // written, not flushed
    Frames(1);

    engine::Engine::SetFocus(false);
    // The tutorial step existed only in memory, so focus loss has to write it before flushing; the
    // balance needed only the flush.
    EXPECT_EQ(SavedInt("successUIGuide"), 1);
    EXPECT_EQ(SavedInt("dollar"), 4321);
}

TEST_F(ServiceTest, FocusLossWithoutAPlayerOrAfterTheTutorialStillFlushes) {
    Platform* platform = Platform::GetInstance();
    GameDataMgr::GetInstance()->SetFinishTutorialFlag();
    // Moves the step on in memory, so there is something that a wrong save would write.
    GuideProgressMgr::GetInstance()->SaveSuccessGuideProgress();
    GameDataMgr::GetInstance()->SetDollar(77);
    platform->OnApplicationFocus(false);  // the platform's own step, without the engine's flush
    EXPECT_EQ(SavedInt("dollar"), 77);
    // The default of -1 tells a key that was never written from one that holds 0.
    EXPECT_EQ(SavedInt("successUIGuide", -1), -1);  // a finished tutorial is not saved again
}

TEST_F(ServiceTest, QuitSavesTheTutorialFlushesAndDropsTheInstance) {
    Platform* platform = Platform::GetInstance();
    engine::Handle<Platform> handle = platform;
    GuideProgressMgr::GetInstance()->SaveSuccessGuideProgress();
    GameDataMgr::GetInstance()->SetDollar(99);
    // Called directly, so the saves checked below come from the platform's own quit step.
    platform->OnApplicationQuit();  // as the exit dialog does
    EXPECT_EQ(SavedInt("successUIGuide"), 1);
    EXPECT_EQ(SavedInt("dollar"), 99);
    // The instance is gone only after a frame has passed, so the handle is tested after it.
    Frames(1);
    EXPECT_TRUE(handle.IsNone());
}

TEST_F(ServiceTest, ToastsRunOnTheUiThreadAndNeedAnActivity) {
    Platform::ToastShort("short one");
    Platform::ToastLong("long one");
    // Toasts are handed to another thread, so counting before it has finished could miss them.
    engine::JavaRuntime::WaitUiThread();
    EXPECT_EQ(engine::ServiceLog::CountRecords("toast: short: short one"), 1);
    EXPECT_EQ(engine::ServiceLog::CountRecords("toast: long: long one"), 1);

    // On this platform there is no activity to show a toast with, and the call must pass quietly
    // without leaving a record.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Platform::ToastShort("nowhere");
    engine::JavaRuntime::WaitUiThread();
    EXPECT_EQ(engine::ServiceLog::CountRecords("nowhere"), 0);
}

TEST_F(ServiceTest, DeviceFactsAndLinksComeFromTheClockTheNetworkAndTheSettings) {
    engine::LocalClock::Set(*engine::DateTime::Parse("2026-03-10T12:00:00"));
    EXPECT_EQ(Platform::GetServerTime(true), engine::DateTime::Parse("2026-03-10T12:00:00")->ToSeconds());
    EXPECT_TRUE(Platform::CheckNetworkAccess());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(Platform::IsNetworkAccess());

    std::vector<std::string> opened;
    // Collects the addresses instead of opening them, which also lets the order of the two calls
    // be compared.
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    Platform::Rating();
    Platform::ShowMoreGames();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/cellblock/store",
                                                "https://example.org/cellblock/more-games"}));
}

TEST_F(ServiceTest, FullScreenExitListenersRunUntilUnregistered) {
    Platform* platform = Platform::GetInstance();
    int calls = 0;
    // The returned id is the only way to remove the listener later. It hears the first exit but
    // not the second, so the count stays at 1.
    int id = platform->RegisterFullScreenExitClosedListener([&] { ++calls; });
    platform->HideFullScreenSmallFromAndroid();
    platform->UnRegisterFullScreenExitClosedListener(id);
    platform->HideFullScreenSmallFromAndroid();
    EXPECT_EQ(calls, 1);
}
