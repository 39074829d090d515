/*
 * Recycles copies of one template through a first-in, first-out queue. Pop and PopWidget both try
 * TakeQueued and fall back to a new copy; Push and PushWidget both ask KeepWithinBound before
 * queueing. The pairs hide and show differently, one switching the object and its children, the
 * other going through UILogic, so an object should return through the pair it came from.
 */
#include "foundation/pools/CachePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UITools.h"
#include "foundation/screens/UILogic.h"

CachePool::CachePool(int maxSize, const std::string& cachePath)
    : m_iMaxCacheSize(maxSize), m_prefab(engine::Prefab::Load(cachePath)) {}

CachePool::CachePool(int maxSize, std::shared_ptr<engine::Prefab> prefab)
    : m_iMaxCacheSize(maxSize), m_prefab(std::move(prefab)) {
    if (!m_prefab) engine::Log::Error("cache pool without a template");
}

engine::GameObject* CachePool::TakeQueued() {
    if (m_queCache.empty()) return nullptr;
    // Only the front entry is tried: if its object is gone, the entry is dropped and the caller
    // makes a copy, even when live objects wait behind it.
    engine::GameObject* obj = m_queCache.front().Get();
    m_queCache.pop_front();
    return obj && !obj->destroyed() ? obj : nullptr;
}

engine::GameObject* CachePool::Pop() {
    if (engine::GameObject* obj = TakeQueued()) {
        engine::UITools::SetActiveRecursively(obj, true);
        return obj;
    }
    if (!m_prefab) return nullptr;
    return engine::Instantiate(*m_prefab);
}

bool CachePool::IsQueued(engine::GameObject* obj) const {
    for (const auto& waiting : m_queCache)
        if (waiting.Get() == obj) return true;
    return false;
}

bool CachePool::KeepWithinBound(engine::GameObject* obj) {
    if (!obj || obj->destroyed()) return false;
    // Queued twice it would later go to two users at once.
    if (IsQueued(obj)) return false;
    // Checked before the add, so a bound of 1 lets a second object in (1 > 1 is false) and
    // destroys the third.
    if (static_cast<int>(m_queCache.size()) > m_iMaxCacheSize) {
        engine::Destroy(obj);
        return false;
    }
    return true;
}

void CachePool::Push(engine::GameObject* obj) {
    if (!KeepWithinBound(obj)) return;
    engine::UITools::SetActiveRecursively(obj, false);
    m_queCache.emplace_back(obj);
}

engine::GameObject* CachePool::PopWidget(engine::GameObject* parent) {
    engine::GameObject* obj = TakeQueued();
    if (obj) {
        obj->transform()->SetParent(parent ? parent->transform() : nullptr);
    } else if (m_prefab) {
        obj = engine::Instantiate(*m_prefab, parent ? parent->transform() : nullptr);
    }
    UILogic::ActiveUI(obj, true);
    return obj;
}

void CachePool::PushWidget(engine::GameObject* obj) {
    if (!KeepWithinBound(obj)) return;
    UILogic::InactiveUI(obj);
    m_queCache.emplace_back(obj);
}
