#pragma once
// Hands device facts (once per installation), the current scene (at start and every scene load) and
// the crash-handler request to the maker's Android crash and statistics library through the Java
// bridge. Off Android, or without the library, the calls are skipped.
#include <string>

#include "engine/core/Log.h"
#include "engine/services/JavaObject.h"

namespace engine {
class Scene;
}

class CrashListener {
  public:
    static inline std::string appId = "1";
    static inline engine::JavaObject bridgeInitializer;

    static void SaveStatistics();
    static void StartListening();
    static void OnLevelFinishedLoading(engine::Scene* scene);
    static void SetHandler();
    // Receives every log message; it sends nothing.
    static void HandleLogEntry(const std::string& logString, const std::string& stackTrace,
                               engine::LogLevel type);
    // On Android the library's answer; elsewhere "_" and the platform's name.
    static std::string GetStatistics();

    static std::string getLoadedLevel() { return "null"; }
    static std::string getUnlockedLevels() { return "-1"; }

  private:
    // The static set-up, before the first use: the library's instance, and the statistics once per
    // installation.
    static void SetUp();
    static engine::JavaObject CurrentActivity();
    static void ReportScene();

    static inline bool m_bSetUp = false;
    static inline int m_iLogSubscription = 0;
    static inline int m_iSceneSubscription = 0;
};
