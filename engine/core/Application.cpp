/*
 * Holds the changing parts of the application state: the quit flag, the link handler and the reset
 * to defaults, plus the named memory presets of SystemInfo. Quit only raises a flag that others
 * poll through quitRequested.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::function<void(const std::string&)>& UrlHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}
}  // namespace

void Application::Quit() {
    quitRequested_ = true;
}

void Application::OpenURL(const std::string& url) {
    Log::Info("open url " + url);
    // An empty std::function throws when called, so without a handler the link is only logged.
    if (UrlHandler()) UrlHandler()(url);
}

void Application::SetOpenUrlHandler(std::function<void(const std::string&)> handler) {
    UrlHandler() = std::move(handler);
}

const std::string& Application::version() {
    static const std::string v = "0.1.0";
    return v;
}

void Application::Reset() {
    // These values repeat the initialisers in the header; change both together.
    platform_ = RuntimePlatform::LinuxPlayer;
    reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    focused_ = true;
    quitRequested_ = false;
    UrlHandler() = nullptr;
}

bool SystemInfo::SetDeviceClass(const std::string& name) {
    if (name == "normal") {
        SetMemory(2048, 4096);
        return true;
    }
    if (name == "small") {
        SetMemory(64, 256);
        return true;
    }
    // An unknown name leaves the memory sizes as they were.
    return false;
}

}  // namespace engine
