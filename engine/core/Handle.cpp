/*
 * Recycles the slots that handles point into and ties owners to them. Releasing a slot changes its
 * generation, so ids taken earlier no longer match when the index is reused.
 */
#include "engine/core/Handle.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

uint32_t SlotTable::Acquire(void* ptr) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].ptr = ptr;
    return index;
}

void SlotTable::Release(uint32_t index) {
    Slot& s = slots_[index];
    s.ptr = nullptr;
    ++releases_;
    // Generation 0 is kept for ids that match nothing, so 4294967295 is followed by 1.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(index);
}

OwnerRef::OwnerRef(const GameObject* object) {
    if (object) {
        id_ = object->Slot();
        isObject_ = true;
        bound_ = true;
    }
}

OwnerRef::OwnerRef(const Component* component) {
    if (component) {
        id_ = component->Slot();
        bound_ = true;
    }
}

}  // namespace engine
