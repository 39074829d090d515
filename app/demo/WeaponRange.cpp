/*
 * Launches sample projectiles taken from the level's spawner. Start sends off the bullets, the
 * slug, the arrow and the bottle once; Update then throws up to eight grenades, one after another,
 * from the same point with the same arguments. Without a level manager there is no spawner, and
 * nothing appears.
 */
#include "app/demo/WeaponRange.h"

#include "characters/projectiles/ArrowFly.h"
#include "characters/projectiles/Grenate.h"
#include "characters/projectiles/MolotovCocktail.h"
#include "characters/projectiles/ShotgunBullet.h"
#include "characters/projectiles/SimpleBullet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/pools/Spawner.h"
#include "levels/GameMgr.h"

namespace cellblock {

namespace {
// Looked up at each use and null while there is no level manager, so callers check it.
Spawner* Pools() {
    GameMgr* level = GameMgr::GetInstance();
    return level ? level->m_oSpawner.get() : nullptr;
}
// The shot's own component, or null when its template could not be made.
template <typename T>
T* Made(engine::GameObject* shot) {
    return shot ? shot->GetComponent<T>() : nullptr;
}
}  // namespace

void WeaponRange::Register() {
    engine::TypeBuilder<WeaponRange>("WeaponRange").Attr("grenadeGap", &WeaponRange::grenadeGap);
}

void WeaponRange::Start() {
    Spawner* pools = Pools();
    if (!pools) return;
    // Slow shots (a short aimed distance sets a low speed) so a still picture catches them.
    for (int i = 0; i < 3; ++i) {
        // The three start at x -3, -4 and -5 and at heights 1.5, 1.7 and 1.9, so they trail one
        // another without overlapping.
        if (auto* bullet = Made<SimpleBullet>(pools->Spawn(EuSpawnType::eu_bullet)))
            bullet->ActiveWeapon(EuCharacter::eu_man, EuWeaponType::eu_pistol_1,
                                 {-3.0f - i, 1.5f + 0.2f * i, 1}, {1, 0, 0}, 1, 1, false);
    }
    if (auto* slug = Made<ShotgunBullet>(pools->Spawn(EuSpawnType::eu_shotgun_bullet)))
        slug->ActiveWeapon(EuCharacter::eu_man, EuWeaponType::eu_shotgun, {-4, 2.2f, 1}, {1, 0, 0}, 1, 1,
                           false);
    if (engine::GameObject* obj = pools->Spawn(EuSpawnType::eu_arrow)) {
        // SendArrow is given neither place nor direction, so both are set on the transform first.
        obj->transform()->SetPosition({-3, 2.6f, 0});
        obj->transform()->SetForward({1, 0, 0});
        if (auto* arrow = obj->GetComponent<ArrowFly>())
            arrow->SendArrow(EuCharacter::eu_man, EuWeaponType::eu_bow, 1, 1, false);
    }
    if (engine::GameObject* obj = pools->Spawn(EuSpawnType::eu_molotov_cocktail)) {
        obj->transform()->SetPosition({3, 0.3f, 2});
        if (auto* bottle = obj->GetComponent<MolotovCocktail>()) bottle->Throw(1, {0, -1, 0}, 2);
    }
}

void WeaponRange::Throw() {
    Spawner* pools = Pools();
    // The spawned object is only a carrier; its Grenate component is told which type to throw.
    engine::GameObject* carrier = pools ? pools->Spawn(EuSpawnType::eu_greande_parent) : nullptr;
    if (!carrier) return;
    carrier->transform()->SetPosition({-4, 0.8f, 3});
    if (auto* grenade = carrier->GetComponent<Grenate>())
        grenade->Throw(EuSpawnType::eu_grenade, 1, {4, 6, 0}, 3);
}

void WeaponRange::Update() {
    // A new grenade on the same arc every grenadeGap, until the arc is drawn.
    if (m_iGrenades >= 8 || engine::Time::time() < m_fNextGrenade) return;
    Throw();
    // Counted even when no carrier could be had, so the attempts end after eight either way.
    ++m_iGrenades;
    // Measured from this frame, so at most one leaves per frame: 0.12 s at 1/60 s a frame means
    // every eighth frame.
    m_fNextGrenade = engine::Time::time() + grenadeGap;
}

}  // namespace cellblock
