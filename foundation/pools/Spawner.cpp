/*
 * Hands out level objects by kind and takes them back. Spawn looks up the kind's row in a fixed
 * table, makes its CachePool on the first request and pops from it; Destroy pushes the object into
 * that same pool, so it must be given the type the object was spawned with. The brake, monitor,
 * drop parent and weapon makers bypass the pools.
 */
#include "foundation/pools/Spawner.h"

#include "characters/weapons/WeaponFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

const Spawner::SpawnSetting* Spawner::GetSpawnSetting(EuSpawnType spawnType) {
    // Position is the key: row n serves the spawn type of value n, so the rows must keep the order
    // of EuSpawnType. For example, eu_bullet is 5 and reads row 5, with a bound of 10.
    static constexpr SpawnSetting kSettings[] = {
        {nullptr, 0},                         // eu_null
        {"Weapons/BowBolt", 5},               // eu_arrow
        {"Model/Effect_Gethit_blast_01", 2},  // eu_blood_splatter
        {"Model/Bomb", 1},                    // eu_grenade_bomb
        {"Model/shotgunFire", 1},             // eu_shotgun_bullet
        {"Model/InstantBullet", 10},          // eu_bullet
        {"Weapons/MolotovBottle", 1},         // eu_molotov_cocktail
        {"Model/EffectMolotovCocktail", 1},   // eu_fire_effect
        {"Model/BulletShells", 1},            // eu_shells
        {"Partical/EffectGlow", 1},           // eu_drop_particle
        {"Model/GrenadeParent", 1},           // eu_greande_parent
        {"Model/GrenadeThrow01", 1},          // eu_grenade
        {"Model/GrenadeThrow02", 1},          // eu_grenade_2
        {"Model/DropKey", 1},                 // eu_key
        {"Model/DropDollar", 1},              // eu_dollar
        {"Model/DropDiamond", 1},             // eu_diamond
        {"Model/DropHealPack", 1},            // eu_healpack
        {"Model/DropMedkit", 1},              // eu_medkit
        {"Model/DropAccessCard", 1},          // eu_accesscard
        {"Model/DropMapPaper", 1},            // eu_mappaper
        {"Model/DropBulletBox", 1},           // eu_a_box_bullet
        {"Model/DropHonor", 1},               // eu_hornor
    };
    int index = static_cast<int>(spawnType);
    // With 22 rows, the values 1 to 21 pass.
    if (index <= 0 || index >= static_cast<int>(std::size(kSettings))) return nullptr;
    return &kSettings[index];
}

Spawner::Spawner() {
    m_trsParent = engine::GameObject::Create("spawnerParent")->transform();
}

engine::GameObject* Spawner::Spawn(EuSpawnType spawnType) {
    const SpawnSetting* setting = GetSpawnSetting(spawnType);
    if (!setting) {
        engine::Log::Error("not deal type " + EnumToString(spawnType));
        return nullptr;
    }
    // Indexing inserts an empty slot for a new kind, which the next line fills. The setting check
    // comes first so that a kind without a pool leaves no null entry for Destroy to find.
    auto& pool = m_dictCache[spawnType];
    if (!pool) pool = std::make_unique<CachePool>(setting->maxSize, setting->path);
    return pool->Pop();
}

void Spawner::Destroy(EuSpawnType spawnType, engine::GameObject* obj) {
    if (!obj || obj->destroyed()) return;
    auto it = m_dictCache.find(spawnType);
    if (it == m_dictCache.end()) return;
    // Detaches the object from its last user while it waits. Pop does not move it again, so a
    // reused object starts under spawnerParent while a new copy has no parent.
    obj->transform()->SetParent(m_trsParent.Get());
    it->second->Push(obj);
}

const CachePool* Spawner::GetPool(EuSpawnType spawnType) const {
    auto it = m_dictCache.find(spawnType);
    return it == m_dictCache.end() ? nullptr : it->second.get();
}

engine::GameObject* Spawner::Make(std::shared_ptr<engine::Prefab>& slot, const char* path) {
    // The slot keeps the template for later calls; after a failed load it stays empty and the next
    // call tries again.
    if (!slot) slot = engine::Prefab::Load(path);
    return slot ? engine::Instantiate(*slot) : nullptr;
}

engine::GameObject* Spawner::SpawnBrake() {
    return Make(m_prefabBrake, "Prop/Brake");
}

engine::GameObject* Spawner::SpawnMonitor() {
    return Make(m_prefabMonitor, "Prop/Monitor");
}

engine::GameObject* Spawner::CreateDropEquipParent() {
    return Make(m_prefabDropEquipParent, "Model/DropEquipParent");
}

engine::GameObject* Spawner::CreateWeapon(int weaponType) {
    return WeaponFactory().CreateWeapon(nullptr, static_cast<EuWeaponType>(weaponType));
}
