#pragma once
// The live components a contact or hit call goes to, gathered before the calls and held by handle
// so one destroyed by an earlier call is passed over. Kept on the stack: every touching pair
// gathers them twice a step. Physics module only.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class CallTargets {
  public:
    CallTargets() = default;
    CallTargets(const CallTargets&) = delete;
    CallTargets& operator=(const CallTargets&) = delete;

    // The object's components that are active and enabled now, in their order.
    void Add(const GameObject* go) {
        for (auto& comp : go->components())
            if (comp->isActiveAndEnabled()) Push(comp.get());
    }
    const Handle<Component>* begin() const { return more_.empty() ? local_ : more_.data(); }
    const Handle<Component>* end() const { return begin() + size_; }

  private:
    static constexpr size_t kLocal = 32;

    void Push(Component* c) {
        if (size_ < kLocal) {
            local_[size_++] = Handle<Component>(c);
            return;
        }
        if (more_.empty()) more_.assign(local_, local_ + kLocal);
        more_.emplace_back(c);
        ++size_;
    }

    Handle<Component> local_[kLocal];
    std::vector<Handle<Component>> more_;  // all of them, once there are more than fit here
    size_t size_ = 0;
};

}  // namespace engine
