#pragma once
// Weak, generation-checked references to scene objects and components.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

class GameObject;
class Component;

// One slot table per kind: a destroyed object's slot bumps its generation, so old handles read as none.
class SlotTable {
  public:
    struct Slot {
        void* ptr = nullptr;
        uint32_t generation = 1;
    };

    uint32_t Acquire(void* ptr);
    void Release(uint32_t index);
    void* Get(uint32_t index, uint32_t generation) const {
        if (index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.ptr : nullptr;
    }
    uint32_t Generation(uint32_t index) const { return slots_[index].generation; }
    size_t Live() const { return slots_.size() - free_.size(); }
    // Slots released so far: while this stays, every handle reads what it read before.
    unsigned long long releases() const { return releases_; }

    // Inline: every handle read goes through one of these.
    static SlotTable& Objects() {
        static SlotTable table;
        return table;
    }
    static SlotTable& Components() {
        static SlotTable table;
        return table;
    }

  private:
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    unsigned long long releases_ = 0;
};

// Identity of a live object or component: slot and generation.
struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never matches a live slot
    bool operator==(const SlotId&) const = default;
};

template <typename T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) id_ = target->Slot();
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const {
        void* p = Table().Get(id_.index, id_.generation);
        if constexpr (std::is_same_v<T, GameObject>) {
            return static_cast<GameObject*>(p);
        } else {
            return static_cast<T*>(static_cast<Component*>(p));
        }
    }
    // Reaching through a handle whose object is gone is a bug: every build stops there.
    T* operator->() const {
        T* target = Get();
        CB_ASSERT(target, "Handle used after its object was destroyed");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }
    void Reset() { id_ = {}; }
    SlotId Id() const { return id_; }

    // The slot table handles of this kind read.
    static SlotTable& Table() {
        if constexpr (std::is_same_v<T, GameObject>) {
            return SlotTable::Objects();
        } else {
            return SlotTable::Components();
        }
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    SlotId id_;
};

using ObjectRef = Handle<GameObject>;

// A type-erased owner: an object or a component. Used to bind timers, events and tweens.
class OwnerRef {
  public:
    OwnerRef() = default;
    OwnerRef(const GameObject* object);
    OwnerRef(const Component* component);
    bool Alive() const {
        if (!bound_) return true;  // unowned subscriptions live until removed
        return (isObject_ ? SlotTable::Objects() : SlotTable::Components()).Get(id_.index, id_.generation);
    }
    bool Bound() const { return bound_; }

  private:
    SlotId id_;
    bool isObject_ = false;
    bool bound_ = false;
};

}  // namespace engine
