/*
 * Keeps process-wide facts about the application, screen and device in static members, so any code
 * can read them without an instance. Setters let a front end or a test replace the defaults, and
 * readers see the new value at once. Fields return to their defaults in one of two ways: through
 * Application::Reset, or through a RESET_WITH_ENGINE line beside the field.
 */
#pragma once
// Application and device facts: platform, screen, memory, identifier, network, quit, links.
#include <functional>
#include <string>

#include "engine/core/Globals.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
  public:
    static RuntimePlatform platform() { return platform_; }
    static void SetPlatform(RuntimePlatform p) { platform_ = p; }
    static bool isMobilePlatform() {
        // The editor value counts as desktop here, like LinuxPlayer.
        return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IPhonePlayer;
    }
    static NetworkReachability internetReachability() { return reachability_; }
    static void SetInternetReachability(NetworkReachability r) { reachability_ = r; }
    static bool isFocused() { return focused_; }

    // Asks the front end to stop after this frame; quit calls run then.
    static void Quit();
    // Stays true once raised, until Reset clears it.
    static bool quitRequested() { return quitRequested_; }
    // Logged; only the window front end opens a browser.
    static void OpenURL(const std::string& url);
    // Replaces the previous handler; an empty function removes it.
    static void SetOpenUrlHandler(std::function<void(const std::string&)> handler);

    static const std::string& version();
    // The folder progress is kept in.
    static const std::string& persistentDataPath() { return dataPath_; }
    static void SetPersistentDataPath(std::string path) { dataPath_ = std::move(path); }

    static void Reset();

  private:
    // Focus has no public setter, so Engine needs this access to change focused_.
    friend class Engine;
    static inline RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    static inline bool focused_ = true;
    static inline bool quitRequested_ = false;
    static inline std::string dataPath_;
    // Application::Reset does not touch the path, so this line is what covers it. A new static
    // field needs either such a line or an entry in Reset, or its value carries over into the next
    // run.
    RESET_WITH_ENGINE(dataPath_);
};

class Screen {
  public:
    // Pixels.
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void SetSize(int width, int height) {
        // Sizes are kept at 1 or more, so dividing by width or height cannot hit zero: SetSize(0,
        // 600) stores 1 × 600.
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }
    static void SetDpi(float dpi) { dpi_ = dpi; }

  private:
    static inline int width_ = 1280;
    RESET_WITH_ENGINE(width_);
    static inline int height_ = 768;
    RESET_WITH_ENGINE(height_);
    static inline float dpi_ = 160;
    RESET_WITH_ENGINE(dpi_);
};

class SystemInfo {
  public:
    // Megabytes.
    static int graphicsMemorySize() { return graphicsMemory_; }
    static int systemMemorySize() { return systemMemory_; }
    // Stores both figures unchecked; SetDeviceClass passes its presets through here.
    static void SetMemory(int graphicsMb, int systemMb) {
        graphicsMemory_ = graphicsMb;
        systemMemory_ = systemMb;
    }
    // "normal" (2048 / 4096 MB) or "small" (64 / 256 MB); false for other names.
    static bool SetDeviceClass(const std::string& name);
    static const std::string& deviceUniqueIdentifier() { return deviceId_; }
    static void SetDeviceUniqueIdentifier(std::string id) { deviceId_ = std::move(id); }
    static const std::string& deviceModel() { return deviceModel_; }

  private:
    // The defaults equal the "normal" device class, so keep them in step with SetDeviceClass.
    static inline int graphicsMemory_ = 2048;
    RESET_WITH_ENGINE(graphicsMemory_);
    static inline int systemMemory_ = 4096;
    RESET_WITH_ENGINE(systemMemory_);
    static inline std::string deviceId_ = "cellblock-headless-0001";
    RESET_WITH_ENGINE(deviceId_);
    static inline std::string deviceModel_ = "Cellblock Desktop";
    RESET_WITH_ENGINE(deviceModel_);
};

}  // namespace engine
