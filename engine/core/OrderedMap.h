#pragma once
// A dictionary walked in the order its keys were first inserted; lookups by key are hashed.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap {
  public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    size_t count(const Key& key) const { return index_.count(key); }

    iterator find(const Key& key) {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : items_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : items_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }

    // A new key goes to the end of the walk; an existing key keeps its place.
    Value& operator[](const Key& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return items_[it->second].second;
        index_.emplace(key, items_.size());
        items_.emplace_back(key, Value{});
        return items_.back().second;
    }

    // Removes the key; the others keep their order. Linear in the size.
    size_t erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        const size_t at = it->second;
        index_.erase(it);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return 1;
    }

    void clear() {
        items_.clear();
        index_.clear();
    }

  private:
    std::vector<value_type> items_;
    std::unordered_map<Key, size_t, Hash> index_;
};

}  // namespace engine
