#pragma once
// A bounded pool of copies of one template: pop reactivates the oldest waiting copy or makes a new
// one; push deactivates and queues a copy, or destroys it when more than the bound already wait.
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

class CachePool {
  public:
    CachePool(int maxSize, const std::string& cachePath);
    // A null template is logged and leaves the pool without one.
    CachePool(int maxSize, std::shared_ptr<engine::Prefab> prefab);

    // The oldest waiting object, activated with its children; a new copy (no parent) when none
    // waits or the one taken is gone. Null when the pool has no template.
    engine::GameObject* Pop();
    // Destroys the object when more than the bound already wait, else deactivates and queues it; an
    // object already waiting stays as it is.
    void Push(engine::GameObject* obj);

    // The same for widgets: moved under (or made as a child of) `parent` and shown through their
    // widgets; the object itself stays active.
    engine::GameObject* PopWidget(engine::GameObject* parent);
    void PushWidget(engine::GameObject* obj);

    int GetCacheCount() const { return static_cast<int>(m_queCache.size()); }
    int GetMaxCacheSize() const { return m_iMaxCacheSize; }

  private:
    engine::GameObject* TakeQueued();
    bool IsQueued(engine::GameObject* obj) const;
    // False when the object is gone, already waits, or was destroyed for the bound.
    bool KeepWithinBound(engine::GameObject* obj);

    int m_iMaxCacheSize = 0;
    std::shared_ptr<engine::Prefab> m_prefab;
    std::deque<engine::Handle<engine::GameObject>> m_queCache;  // oldest first
};
