#pragma once
// An event a device SDK raises from its own thread; subscribing and raising may happen on any thread.
// Listeners run on the raising thread, so they must only touch what is safe there (atomics, ServiceLog).
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class SdkEvent {
  public:
    using Listener = std::function<void(Args...)>;

    int Subscribe(Listener listener) {
        std::lock_guard<std::mutex> lock(mutex_);
        int id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void Unsubscribe(int id) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        listeners_.clear();
    }
    int Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(listeners_.size());
    }
    // Listeners run outside the lock, so one may subscribe or unsubscribe.
    void Raise(Args... args) {
        std::vector<std::pair<int, Listener>> copy;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            copy = listeners_;
        }
        for (auto& entry : copy) entry.second(args...);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
