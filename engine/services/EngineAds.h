#pragma once
// The engine's own ads service: placements by id that become ready after start-up, shown full screen
// with a finished / skipped / failed result delivered on the SDK worker thread.
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

const char* ShowResultName(ShowResult result);

struct ShowOptions {
    // Called on the SDK worker thread when the ad ends.
    std::function<void(ShowResult)> resultCallback;
};

// What a placement offers.
class PlacementContent {
  public:
    explicit PlacementContent(std::string placementId) : placementId_(std::move(placementId)) {}
    virtual ~PlacementContent() = default;
    const std::string& placementId() const { return placementId_; }
    bool ready() const;

  private:
    std::string placementId_;
};

// Content that shows an ad.
class ShowAdPlacementContent : public PlacementContent {
  public:
    using PlacementContent::PlacementContent;
    void Show(ShowOptions options = {});
};

class EngineAds {
  public:
    // Whether the service runs on this platform; tests may turn it off.
    static bool isSupported();
    static void SetSupported(bool supported);
    static bool isInitialized();
    // Placements become ready one delay later, unless nothing fills (--ads nofill).
    static void Initialize(const std::string& gameId, bool testMode);
    // Initialised, loaded, not reloading after a show and no full-screen ad showing.
    static bool IsReady(const std::string& placementId);
    // Not ready: the result is Failed. Otherwise the ad shows and ends per the ads mode; the
    // placement reloads for one delay after it.
    static void Show(const std::string& placementId, ShowOptions options = {});
    // Show-ad content for any placement once initialised; null before.
    static std::shared_ptr<PlacementContent> GetPlacementContent(const std::string& placementId);
    static int shownCount();

    static void Reset();
};

}  // namespace engine
