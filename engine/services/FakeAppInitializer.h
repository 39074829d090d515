#pragma once
// A fake of the maker's Android crash and statistics library ("com.marblefin.AppInitializer"): it
// keeps the statistics it was sent, the scene reports and the crash-handler requests.
#include <string>
#include <vector>

namespace engine {

class FakeAppInitializer {
  public:
    static constexpr const char* kClassName = "com.marblefin.AppInitializer";

    // Defines the class: static getInstance(activity) and the calls SaveStatistics (twelve device
    // facts; the device identifier stays out of the records), CurrentLoadedScene(activity, scene,
    // level, unlocked), SetHandler(activity) and GetStatistics() -> text.
    static void Define();

    // What the library received since the last Define, for tests.
    static int statisticsSaved();
    static std::vector<std::string> scenesReported();
    static int handlersSet();
};

}  // namespace engine
