/*
 * Runs the crash bridge against a fake initializer and reads back the scenes, handlers and
 * statistics that reached it. The component in the first scene starts the bridge; frames, elapsed
 * seconds and scene loads then drive it. Calling Start() again stands for a new launch: the fake
 * counts from zero, while saved preferences remain, which is how the once-per-installation rule is
 * checked.
 */
#include "ServiceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/services/FakeAppInitializer.h"
#include "engine/services/ServiceLog.h"
#include "foundation/services/AppPreferences.h"
#include "foundation/services/CrashListener.h"
#include "foundation/services/UseOfCrashListner.h"

namespace {

const char* kCrashScene =
    R"({"objects": [{"name": "Crash", "components": [{"type": "UseOfCrashListner"}]}]})";
const char* kOtherScene = R"({"objects": []})";

}  // namespace

TEST_F(ServiceTest, CrashBridgeReportsScenesHandlersAndStatisticsOncePerInstallation) {
    WriteScene("Start", kCrashScene);
    WriteScene("Menu", kOtherScene);
    UseScenes({"Start", "Menu"});
    Frames(1);
    EXPECT_EQ(engine::FakeAppInitializer::statisticsSaved(), 1);
    EXPECT_EQ(AppPreferences::GetInt("isSavedStatistis"), 1);
    EXPECT_EQ(engine::FakeAppInitializer::handlersSet(), 0);
    // The handler is set twice: first about a second after the start, then again within the next
    // two seconds.
    engine::Engine::StepSeconds(1.05f);
    EXPECT_EQ(engine::FakeAppInitializer::handlersSet(), 1);
    engine::Engine::StepSeconds(2.0f);
    EXPECT_EQ(engine::FakeAppInitializer::handlersSet(), 2);

    engine::SceneManager::LoadScene("Menu");
    Frames(1);
    // The first scene is reported at start and again by its own load event.
    EXPECT_EQ(engine::FakeAppInitializer::scenesReported(),
              (std::vector<std::string>{"Start", "Start", "Menu"}));
    // One record for each of the three scene reports above, so none is sent without being written
    // to the service log.
    EXPECT_EQ(engine::ServiceLog::CountRecords("CurrentLoadedScene(android.app.Activity@"), 3);
    EXPECT_EQ(engine::ServiceLog::CountRecords(", \"Menu\", \"null\", \"-1\")"), 1);
    // The device identifier is handed over but never written out.
    EXPECT_EQ(engine::ServiceLog::CountRecords(engine::SystemInfo::deviceUniqueIdentifier()), 0);
    EXPECT_NE(CrashListener::GetStatistics().find("app 1"), std::string::npos);

    // The next launch finds the flag in the library's own store and sends nothing again.
    Start();
    UseScenes({"Start", "Menu"});
    Frames(1);
    // 0 because the saved flag stops the sending; the scenes are still reported on every launch.
    EXPECT_EQ(engine::FakeAppInitializer::statisticsSaved(), 0);
    EXPECT_EQ(engine::FakeAppInitializer::scenesReported(), (std::vector<std::string>{"Start", "Start"}));
}

TEST_F(ServiceTest, CrashBridgeListeningAgainStillReportsEachSceneOnce) {
    WriteScene("Start", kCrashScene);
    WriteScene("Menu", kOtherScene);
    UseScenes({"Start", "Menu"});
    Frames(1);
    CrashListener::StartListening();  // reports the current scene again, and keeps one subscription
    engine::SceneManager::LoadScene("Menu");
    Frames(1);
    // The third "Start" comes from the direct call. A second subscription would show up as a
    // second "Menu".
    EXPECT_EQ(engine::FakeAppInitializer::scenesReported(),
              (std::vector<std::string>{"Start", "Start", "Start", "Menu"}));
}

TEST_F(ServiceTest, CrashBridgeIsSilentOffAndroid) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    WriteScene("Start", kCrashScene);
    UseScenes({"Start"});
    // Longer than the roughly three seconds in which both handlers are set on Android, so a late
    // one would be noticed.
    engine::Engine::StepSeconds(3.5f);
    EXPECT_TRUE(engine::ServiceLog::Records().empty());
    EXPECT_EQ(CrashListener::GetStatistics(), "_LinuxPlayer");
    // Getting the default 5 back shows that the flag was never written, not merely that it is 0.
    EXPECT_EQ(AppPreferences::GetInt("isSavedStatistis", 5), 5);
}

TEST_F(ServiceTest, AppPreferencesWrapTheLibraryStore) {
    AppPreferences::SetString("name", "cell");
    AppPreferences::SetFloat("volume", 0.25f);
    EXPECT_EQ(AppPreferences::GetString("name"), "cell");
    EXPECT_EQ(AppPreferences::GetString("missing"), "");
    EXPECT_FLOAT_EQ(AppPreferences::GetFloat("volume"), 0.25f);
    EXPECT_TRUE(AppPreferences::HasKey("name"));
    AppPreferences::DeleteKey("name");
    EXPECT_FALSE(AppPreferences::HasKey("name"));
    // Saved before the new launch, so the volume read after Start() comes from the store and not
    // from memory.
    AppPreferences::Save();
    Start();
    EXPECT_FLOAT_EQ(AppPreferences::GetFloat("volume"), 0.25f);
    AppPreferences::DeleteAll();
    EXPECT_FALSE(AppPreferences::HasKey("volume"));
}
