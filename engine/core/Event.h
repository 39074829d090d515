#pragma once
// An event whose subscriptions may be bound to an owner; they drop silently once it is destroyed.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

template <typename... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    int Subscribe(Listener listener) { return Subscribe(OwnerRef(), std::move(listener)); }
    int Subscribe(OwnerRef owner, Listener listener) {
        int id = nextId_++;
        entries_.push_back({id, owner, std::move(listener)});
        return id;
    }
    void Unsubscribe(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
    }
    void Clear() { entries_.clear(); }

    // Listeners added while raising wait for the next raise.
    void Raise(Args... args) {
        size_t n = entries_.size();
        ++raising_;
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            if (!entries_[i].owner.Alive()) {
                entries_[i].removed = true;
                continue;
            }
            Listener copy = entries_[i].listener;
            copy(args...);
        }
        if (--raising_ == 0)
            entries_.erase(
                std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e.removed; }),
                entries_.end());
    }

    // Live subscribers (dead owners are not counted).
    int Count() const {
        int n = 0;
        for (auto& e : entries_)
            if (!e.removed && e.owner.Alive()) ++n;
        return n;
    }

  private:
    struct Entry {
        int id;
        OwnerRef owner;
        Listener listener;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int raising_ = 0;
};

}  // namespace engine
