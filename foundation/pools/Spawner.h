#pragma once
// The level's pools keyed by spawn type, each made on first use with its fixed template path and
// bound, and the unpooled factories of a few level fixtures.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Handle.h"
#include "foundation/pools/CachePool.h"
#include "foundation/pools/EuSpawnType.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

class Spawner {
  public:
    // Template path and bound of a pooled kind.
    struct SpawnSetting {
        const char* path;
        int maxSize;
    };
    // Null for a kind without a pool (eu_null or an unknown value).
    static const SpawnSetting* GetSpawnSetting(EuSpawnType spawnType);

    // Makes the "spawnerParent" object that returned objects wait under.
    Spawner();

    // An active object from the kind's pool; a kind without a pool logs "not deal type " and its name
    // and gives null. The caller places and starts the object.
    engine::GameObject* Spawn(EuSpawnType spawnType);
    // Gives an object back to the pool of its kind; nothing when the object is gone or the kind was
    // never spawned.
    void Destroy(EuSpawnType spawnType, engine::GameObject* obj);

    engine::GameObject* SpawnBrake();
    engine::GameObject* SpawnMonitor();
    engine::GameObject* CreateDropEquipParent();
    // A new model of the weapon or prop kind, from the weapon factory; null for a kind without one.
    engine::GameObject* CreateWeapon(int weaponType);

    // The kind's pool, or null before its first spawn.
    const CachePool* GetPool(EuSpawnType spawnType) const;
    engine::Transform* GetParent() const { return m_trsParent.Get(); }

  private:
    static engine::GameObject* Make(std::shared_ptr<engine::Prefab>& slot, const char* path);

    std::unordered_map<EuSpawnType, std::unique_ptr<CachePool>> m_dictCache;
    engine::Handle<engine::Transform> m_trsParent;
    std::shared_ptr<engine::Prefab> m_prefabBrake;
    std::shared_ptr<engine::Prefab> m_prefabMonitor;
    std::shared_ptr<engine::Prefab> m_prefabDropEquipParent;
};
