/*
 * Plays a blood blast in one of two ways that share PlayAt. ActiveBlood marks the blast busy and
 * frees it after ACTIVE_TIME, keeping the object for reuse. Show leaves m_bActive alone and gives
 * the object back to the spawner after the caller's duration.
 */
#include "characters/effects/BloodSplatter.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pools/Spawner.h"
#include "levels/GameMgr.h"

void BloodSplatter::PlayAt(const engine::Vector3& point) {
    transform()->SetPosition(point);
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
}

void BloodSplatter::ActiveBlood(const engine::Vector3& point) {
    PlayAt(point);
    m_bActive = true;
    Invoke("InactiveBlood", ACTIVE_TIME);
}

void BloodSplatter::InactiveBlood() {
    m_bActive = false;
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Stop();
}

void BloodSplatter::Show(const engine::Vector3& point, const engine::Vector3& /*forward*/, float duration) {
    PlayAt(point);
    Invoke("DestroyBloodSplatter", duration);
}

// The spawner belongs to the level, so with no level or no spawner the object is left where it is.
void BloodSplatter::DestroyBloodSplatter() {
    GameMgr* level = GameMgr::GetInstance();
    if (Spawner* spawner = level ? level->m_oSpawner.get() : nullptr) {
        spawner->Destroy(EuSpawnType::eu_blood_splatter, gameObject());
    }
}

void BloodSplatter::Register() {
    engine::TypeBuilder<BloodSplatter>("BloodSplatter")
        .Attr("_particleSystem", &BloodSplatter::_particleSystem)
        .Method("InactiveBlood", &BloodSplatter::InactiveBlood)
        .Method("DestroyBloodSplatter", &BloodSplatter::DestroyBloodSplatter);
}
