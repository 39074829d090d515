#pragma once
// A list of handles read as plain pointers, read again through the slot table only after some
// object or component of their kind went: nothing else changes what a handle reads. A list walked
// every frame then costs no table reads, which are scattered across memory.
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

template <typename T>
class KeptHandles {
  public:
    void Clear() {
        handles_.clear();
        pointers_.clear();
    }
    void Add(T* target) {
        handles_.emplace_back(target);
        pointers_.push_back(handles_.back().Get());
    }
    std::size_t size() const { return handles_.size(); }
    bool empty() const { return handles_.empty(); }
    const std::vector<Handle<T>>& handles() const { return handles_; }

    // Each handle's target, null for those gone.
    const std::vector<T*>& Pointers() const {
        const unsigned long long releases = Handle<T>::Table().releases();
        if (readAt_ != releases) {
            for (std::size_t i = 0; i < handles_.size(); ++i) pointers_[i] = handles_[i].Get();
            readAt_ = releases;
        }
        return pointers_;
    }
    T* operator[](std::size_t i) const { return Pointers()[i]; }

  private:
    std::vector<Handle<T>> handles_;
    mutable std::vector<T*> pointers_;
    // The table's releases() when pointers_ was last read; Add reads its own at once, so a new entry
    // is right whatever this holds.
    mutable unsigned long long readAt_ = ~0ull;
};

}  // namespace engine
