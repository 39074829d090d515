/*
 * Throw loads the fuse, velocity and damage, hangs a pooled model under the carrier and raises
 * m_bThrowFlag. While the flag is up, Update runs ThrowFly each frame, until the fuse drops below
 * zero and Explode takes over. Explode gives the model back at once, but the carrier and the blast
 * effect stay out until RecycleBombEffect returns both two seconds later.
 */
#include "characters/projectiles/Grenate.h"

#include "characters/camera/CameraFollow.h"
#include "characters/entity/EuHitWay.h"
#include "characters/projectiles/ProjectileCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/common/Layer.h"
#include "foundation/pools/Spawner.h"
#include "levels/GameMgr.h"

using namespace ProjectileCommon;

void Grenate::OnEnable() {
    // Zero stands for a mask not set yet. The default has every bit except the two character
    // layers, so the flight ray passes through fighters and meets the rest of the level.
    if (layermask == 0) layermask = ~((1 << Layer::CHARACTER) | (1 << Layer::NPC));
}

void Grenate::Throw(EuSpawnType grenateType, float damage, const engine::Vector3& speedDir, float duration) {
    _grenateType = grenateType;
    // Without a level or a free model the carrier still flies and explodes, just with nothing to
    // show; the later uses of trsGrenadeModel check for null.
    if (Spawner* spawner = LevelSpawner()) {
        if (engine::GameObject* model = spawner->Spawn(grenateType)) {
            trsGrenadeModel = model->transform();
            model->transform()->SetParent(transform(), false);
            model->transform()->SetLocalPosition(engine::Vector3::zero());
            model->transform()->SetLocalEulerAngles(engine::Vector3::zero());
        }
    }
    _vtGrenadeLocalEuler = engine::Vector3::zero();
    BOMN_DAMAGE = damage;
    velocityDir = speedDir;
    durationTime = duration;
    m_bThrowFlag = true;
    m_bPlayDropAudio = true;
}

void Grenate::Update() {
    if (m_bThrowFlag) ThrowFly();
}

void Grenate::Explode() {
    engine::Transform* trs = transform();
    if (Spawner* spawner = LevelSpawner()) {
        objBombEffect = spawner->Spawn(EuSpawnType::eu_grenade_bomb);
        if (engine::GameObject* bomb = objBombEffect.Get()) bomb->transform()->SetPosition(trs->position());
    }
    if (CameraFollow* cam = Camera()) cam->Shake(7, 0.15f, 0.35f);
    GameMgr* level = GameMgr::GetInstance();
    if (level) {
        level->PlayAudio(EuAudioType::eu_bomb);
        bool addInFireCounter = false;
        level->DamageNPCByField(EuHitWay::eu_grenade, trs->position(), BOMN_DAMAGE, MAX_BOMB_FIELD,
                                addInFireCounter);
    }
    // Invoke finds the method by this name, so it must match the one given in Register.
    Invoke("RecycleBombEffect", 2);
    if (engine::Transform* model = trsGrenadeModel.Get()) Recycle(_grenateType, model->gameObject());
    trsGrenadeModel = nullptr;
    // Update keeps running while the carrier waits for its recycling, and a raised flag would
    // explode it again each frame.
    m_bThrowFlag = false;
}

void Grenate::ThrowFly() {
    const float dt = engine::Time::deltaTime();
    durationTime -= dt;
    if (durationTime < 0) {
        Explode();
        return;
    }
    // Two turns a second: 12 degrees in a frame of 1/60 s.
    _vtGrenadeLocalEuler.z += 720 * dt;
    if (engine::Transform* model = trsGrenadeModel.Get()) model->SetLocalEulerAngles(_vtGrenadeLocalEuler);
    velocityDir.y -= GRAVITY * dt;
    engine::Transform* trs = transform();
    const engine::Vector3 pos = trs->position();
    const engine::Vector3 next = pos + velocityDir * dt;
    engine::RaycastHit hit;
    // The ray is as long as this frame's step, so a fast grenade can't skip through a thin wall:
    // at 12 m/s and 1/60 s it tests 0.2 m.
    if (engine::Physics::Raycast(pos, velocityDir, hit, (next - pos).magnitude(), layermask)) {
        // Each bounce keeps 20 to 45 percent of the speed, so 10 m/s becomes 2 to 4.5 m/s.
        velocityDir = engine::Vector3::Reflect(velocityDir, hit.normal) * engine::Random::Range(0.2f, 0.45f);
        if (m_bPlayDropAudio) {
            m_bPlayDropAudio = false;
            if (GameMgr* level = GameMgr::GetInstance()) level->PlayAudio(EuAudioType::eu_drop);
        }
        // On a bounce the carrier stays put for this frame and moves off with the new velocity on
        // the next.
        return;
    }
    trs->SetPosition(next);
}

void Grenate::RecycleBombEffect() {
    Recycle(EuSpawnType::eu_grenade_bomb, objBombEffect.Get());
    objBombEffect = nullptr;
    Recycle(EuSpawnType::eu_greande_parent, gameObject());
}

void Grenate::Register() {
    engine::TypeBuilder<Grenate>("Grenate").Method("RecycleBombEffect", &Grenate::RecycleBombEffect);
}
