/*
 * Passes device facts, scene names and the crash-handler request to a Java library object. The
 * public entry points run SetUp first, which fetches that object and, guarded by a stored mark,
 * sends the statistics. StartListening then reports the current scene and subscribes to later
 * loads. Subscription ids are kept in static fields, where 0 means not subscribed.
 */
#include "foundation/services/CrashListener.h"

#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/FakeAndroidPlayer.h"
#include "engine/services/JavaClass.h"
#include "foundation/services/AppPreferences.h"

namespace {

// The spelling is part of the stored data: under a corrected key the old mark would not be found
// and the statistics would be sent again.
constexpr const char* SAVED_STATISTICS_KEY = "isSavedStatistis";

const char* PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case engine::RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
    }
    // Reached only by a value outside the listed enumerators; the switch has no default.
    return "LinuxPlayer";
}

bool OnAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}

// Facts the engine does not report: what this machine can tell, else fixed texts.
const char* ProcessorType() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "arm64";
#else
    return "unknown";
#endif
}

}  // namespace

void CrashListener::SetUp() {
    if (m_bSetUp) return;
    // Must come before the work below: SaveStatistics calls SetUp again, and without the flag the
    // two would call each other endlessly.
    m_bSetUp = true;
    // An engine reset stands for a new process.
    engine::Engine::AddHook(engine::FramePhase::Reset, [] {
        m_bSetUp = false;
        bridgeInitializer = engine::JavaObject();
        if (m_iLogSubscription) engine::Log::Unsubscribe(m_iLogSubscription);
        m_iLogSubscription = 0;
        m_iSceneSubscription = 0;  // the engine drops scene subscriptions itself
    });
    appId = std::string(1, '1');  // "1"
    engine::JavaObject activity = CurrentActivity();
    bridgeInitializer = engine::JavaClass("com.marblefin.AppInitializer")
                            .CallStatic<engine::JavaObject>("getInstance", activity);
    // A missing key reads as 0, so the first run sends the statistics and stores 1; a later run
    // reads 1 and skips the block.
    if (AppPreferences::GetInt(SAVED_STATISTICS_KEY, 0) == 0) {
        SaveStatistics();
        AppPreferences::SetInt(SAVED_STATISTICS_KEY, 1);
        AppPreferences::Save();
    }
}

// Asks for the activity on each call and keeps no copy, so a report uses the one that is current
// at that moment.
engine::JavaObject CrashListener::CurrentActivity() {
    return engine::JavaClass(engine::kJavaPlayerClass).GetStatic<engine::JavaObject>("currentActivity");
}

void CrashListener::SaveStatistics() {
    SetUp();
    if (!OnAndroid() || bridgeInitializer.IsNull()) return;
    // hardware_concurrency may return 0 when the count is unknown; 1 is sent in that case.
    int processors = static_cast<int>(std::thread::hardware_concurrency());
    bridgeInitializer.Call("SaveStatistics", engine::SystemInfo::deviceUniqueIdentifier(), appId,
                           engine::SystemInfo::systemMemorySize(), processors > 0 ? processors : 1,
                           std::string(ProcessorType()), engine::Screen::width(), engine::Screen::height(),
                           engine::Screen::dpi(), std::string("cellblock renderer"), std::string("cellblock"),
                           engine::SystemInfo::graphicsMemorySize(), 4096);
}

// Relies on the caller having run SetUp. Without an active scene the name sent is empty, and the
// level arguments are the fixed texts "null" and "-1".
void CrashListener::ReportScene() {
    if (bridgeInitializer.IsNull()) return;
    engine::Scene* active = engine::SceneManager::activeScene();
    bridgeInitializer.Call("CurrentLoadedScene", CurrentActivity(), active ? active->name() : std::string(),
                           getLoadedLevel(), getUnlockedLevels());
}

void CrashListener::StartListening() {
    SetUp();
    // The present scene has already loaded, so the subscription below would not report it.
    ReportScene();
    // One subscription however often listening starts, so each load is reported once.
    if (m_iSceneSubscription) engine::SceneManager::sceneLoaded().Unsubscribe(m_iSceneSubscription);
    m_iSceneSubscription = engine::SceneManager::sceneLoaded().Subscribe(
        [](engine::Scene* scene) { OnLevelFinishedLoading(scene); });
    if (m_iLogSubscription) engine::Log::Unsubscribe(m_iLogSubscription);
    m_iLogSubscription = engine::Log::Subscribe(
        [](engine::LogLevel level, const std::string& text) { HandleLogEntry(text, "", level); });
}

// The parameter is ignored; the name reported is that of the active scene.
void CrashListener::OnLevelFinishedLoading(engine::Scene* /*scene*/) {
    SetUp();
    ReportScene();
}

void CrashListener::SetHandler() {
    SetUp();
    if (!OnAndroid() || bridgeInitializer.IsNull()) return;
    bridgeInitializer.Call("SetHandler", CurrentActivity());
}

void CrashListener::HandleLogEntry(const std::string& /*logString*/, const std::string& /*stackTrace*/,
                                   engine::LogLevel /*type*/) {}

std::string CrashListener::GetStatistics() {
    SetUp();
    // Answers without the library, for example "_LinuxPlayer" on Linux.
    if (!OnAndroid()) return std::string("_") + PlatformName(engine::Application::platform());
    return bridgeInitializer.Call<std::string>("GetStatistics");
}
