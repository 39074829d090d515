/*
 * Throw arms the bottle and gives it a random tilt, then Update runs ThrowFly each frame until
 * durationTime falls below zero. The burst goes through ShowBurningEffect, which spawns the fire,
 * sets it on the ground and hands it the damage per tick. The bottle returns to its pool in that
 * same call, so the fire burns on without it.
 */
#include "characters/projectiles/MolotovCocktail.h"

#include <cmath>

#include "characters/projectiles/FireParticalSystemController.h"
#include "characters/projectiles/ProjectileCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/common/Layer.h"
#include "foundation/pools/Spawner.h"
#include "levels/GameMgr.h"

using namespace ProjectileCommon;

void MolotovCocktail::OnEnable() {
    if (layerMask == 0) layerMask = ~((1 << Layer::CHARACTER) | (1 << Layer::NPC));
}

void MolotovCocktail::Throw(float damage, const engine::Vector3& speedDir, float duration) {
    m_fDamage = damage;
    m_bThrowFlag = true;
    velocityDir = speedDir;
    durationTime = duration;
    if (engine::GameObject* bottle = _objMolotovBottle.Get()) {
        // A zero vector has no direction to face, so the bottle then keeps the rotation it had.
        if (speedDir.sqrMagnitude() > 0) bottle->transform()->SetForward(speedDir);
        const int k = engine::Random::Range(0, 90);
        // Read after SetForward, so that the random tilt and the later spin start from the
        // direction of the throw.
        _vtBottleLocalEuler =
            bottle->transform()->localEulerAngles() + engine::Vector3{static_cast<float>(k), 0, 0};
    }
    m_bPlayDropAudio = true;
}

void MolotovCocktail::Update() {
    if (m_bThrowFlag) ThrowFly();
}

void MolotovCocktail::ThrowFly() {
    const float dt = engine::Time::deltaTime();
    durationTime -= dt;
    if (durationTime < 0) {
        if (GameMgr* level = GameMgr::GetInstance()) level->PlayAudio(EuAudioType::eu_burning);
        // Lowered before the burst, because the bottle goes back to its pool inside
        // ShowBurningEffect and must not fly on when it is next enabled.
        m_bThrowFlag = false;
        ShowBurningEffect(engine::Vector3::up());
        return;
    }
    velocityDir.y -= GRAVITY * dt;
    _vtBottleLocalEuler.x += 320 * dt;
    if (engine::GameObject* bottle = _objMolotovBottle.Get())
        bottle->transform()->SetLocalEulerAngles(_vtBottleLocalEuler);
    engine::Transform* trs = transform();
    const engine::Vector3 pos = trs->position();
    const engine::Vector3 next = pos + velocityDir * dt;
    engine::RaycastHit hit;
    // A hit counts as floor or ceiling only if its normal lies within about 0.8 degrees of the
    // vertical. On a slope of 5 degrees the dot product is 0.996, so the bottle bounces as it does
    // off a wall.
    if (engine::Physics::Raycast(pos, velocityDir, hit, (next - pos).magnitude(), layerMask)) {
        if (m_bPlayDropAudio) {
            m_bPlayDropAudio = false;
            if (GameMgr* level = GameMgr::GetInstance()) level->PlayAudio(EuAudioType::eu_break);
        }
        // A floor or ceiling bursts it on the next frame; a wall throws it back at half speed.
        if (std::fabs(engine::Vector3::Dot(hit.normal, engine::Vector3::up())) >= 0.9999f)
            durationTime = 0;
        else
            velocityDir = engine::Vector3::Reflect(velocityDir, hit.normal) * 0.5f;
        // The bottle stays short of the surface. With durationTime set to 0, the next frame's
        // subtraction takes it below zero and starts the burst.
        return;
    }
    trs->SetPosition(next);
}

void MolotovCocktail::ShowBurningEffect(const engine::Vector3& normal) {
    Spawner* spawner = LevelSpawner();
    engine::GameObject* fire = spawner ? spawner->Spawn(EuSpawnType::eu_fire_effect) : nullptr;
    objBombEffect = fire;
    if (fire) {
        // Lifted a little off the surface so the ray doesn't start inside it. A bottle 3 m above
        // the floor casts from 3.1 m and its fire stands at 0.1 m.
        const engine::Vector3 origin = transform()->position() + normal * 0.1f;
        fire->transform()->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), normal));
        engine::RaycastHit hit;
        // Unlike the flight ray, this one does not leave out the character layers. If it meets
        // nothing within 10 m, the fire burns at the origin, in mid-air.
        if (engine::Physics::Raycast(origin, -normal, hit, 10, engine::Physics::kAllLayers))
            fire->transform()->SetPosition(hit.point + normal * 0.1f);
        else
            fire->transform()->SetPosition(origin);
        if (auto* controller = fire->GetComponent<FireParticalSystemController>())
            controller->BeginCalculateDamage(m_fDamage);
    }
    // Runs even when no fire could be spawned, so the bottle doesn't stay out of its pool.
    Recycle(EuSpawnType::eu_molotov_cocktail, gameObject());
}

void MolotovCocktail::RecycleBombEffect() {
    Recycle(EuSpawnType::eu_fire_effect, objBombEffect.Get());
    // With the handle cleared, a second call can't return the same fire twice.
    objBombEffect = nullptr;
}

void MolotovCocktail::Register() {
    engine::TypeBuilder<MolotovCocktail>("MolotovCocktail")
        .Attr("_objMolotovBottle", &MolotovCocktail::_objMolotovBottle);
}
