#pragma once
// Components of one kind in creation order; removal during a walk leaves a gap that is closed
// after the walk, so a pass can call game code that destroys things.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class LiveList {
  public:
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return;
        if (walking_ > 0) {
            *it = nullptr;
            gaps_ = true;
        } else {
            items_.erase(it);
        }
    }
    void Clear() { items_.clear(); }
    // Calls fn on each item present when the walk starts (and still there when reached).
    template <typename Fn>
    void Walk(Fn fn) {
        ++walking_;
        size_t n = items_.size();
        for (size_t i = 0; i < n; ++i)
            if (T* item = items_[i]) fn(item);
        if (--walking_ == 0 && gaps_) {
            items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
            gaps_ = false;
        }
    }
    // May hold null gaps while a walk runs.
    const std::vector<T*>& items() const { return items_; }

  private:
    std::vector<T*> items_;
    int walking_ = 0;
    bool gaps_ = false;
};

}  // namespace engine
