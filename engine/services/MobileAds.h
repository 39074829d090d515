#pragma once
// Start-up of the advertising SDK; its completion arrives on the SDK worker thread.
#include <functional>

namespace engine {

class MobileAds {
  public:
    static void Initialize(std::function<void()> completion);
    static bool isInitialized();
    static void Reset();
};

}  // namespace engine
