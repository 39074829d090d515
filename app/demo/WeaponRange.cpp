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
Spawner* Pools() {
    GameMgr* level = GameMgr::GetInstance();
    return level ? level->m_oSpawner.get() : nullptr;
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
        if (auto* bullet = pools->Spawn(EuSpawnType::eu_bullet)->GetComponent<SimpleBullet>())
            bullet->ActiveWeapon(EuCharacter::eu_man, EuWeaponType::eu_pistol_1,
                                 {-3.0f - i, 1.5f + 0.2f * i, 1}, {1, 0, 0}, 1, 1, false);
    }
    if (engine::GameObject* obj = pools->Spawn(EuSpawnType::eu_shotgun_bullet))
        obj->GetComponent<ShotgunBullet>()->ActiveWeapon(EuCharacter::eu_man, EuWeaponType::eu_shotgun,
                                                         {-4, 2.2f, 1}, {1, 0, 0}, 1, 1, false);
    if (engine::GameObject* obj = pools->Spawn(EuSpawnType::eu_arrow)) {
        obj->transform()->SetPosition({-3, 2.6f, 0});
        obj->transform()->SetForward({1, 0, 0});
        obj->GetComponent<ArrowFly>()->SendArrow(EuCharacter::eu_man, EuWeaponType::eu_bow, 1, 1, false);
    }
    if (engine::GameObject* obj = pools->Spawn(EuSpawnType::eu_molotov_cocktail)) {
        obj->transform()->SetPosition({3, 0.3f, 2});
        obj->GetComponent<MolotovCocktail>()->Throw(1, {0, -1, 0}, 2);
    }
}

void WeaponRange::Throw() {
    Spawner* pools = Pools();
    engine::GameObject* carrier = pools ? pools->Spawn(EuSpawnType::eu_greande_parent) : nullptr;
    if (!carrier) return;
    carrier->transform()->SetPosition({-4, 0.8f, 3});
    carrier->GetComponent<Grenate>()->Throw(EuSpawnType::eu_grenade, 1, {4, 6, 0}, 3);
}

void WeaponRange::Update() {
    // A new grenade on the same arc every grenadeGap, until the arc is drawn.
    if (m_iGrenades >= 8 || engine::Time::time() < m_fNextGrenade) return;
    Throw();
    ++m_iGrenades;
    m_fNextGrenade = engine::Time::time() + grenadeGap;
}

}  // namespace cellblock
