// The weapon fixture's reach into the level manager's pools.
#include "characters/WeaponFixture.h"

#include "levels/GameMgr.h"

Spawner& WeaponTest::Pool() {
    return *level->m_oSpawner;
}

int WeaponTest::Waiting(EuSpawnType type) const {
    const CachePool* pool = level->m_oSpawner->GetPool(type);
    return pool ? pool->GetCacheCount() : 0;
}
