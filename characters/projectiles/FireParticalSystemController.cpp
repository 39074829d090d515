/*
 * Burns for a set time at one spot, hurting what stands within FIRE_RADIUS at regular ticks.
 * BeginCalculateDamage starts the particles, the damage coroutine and a timer on the same
 * duration; the timer's EndFire stops all of it and recycles the object.
 */
#include "characters/projectiles/FireParticalSystemController.h"

#include <algorithm>

#include "characters/entity/EuHitWay.h"
#include "characters/projectiles/ProjectileCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/audio/BaseAudio.h"
#include "levels/GameMgr.h"

void FireParticalSystemController::BeginCalculateDamage(float damage) {
    if (_arrFireParticelSystem.empty()) return;
    float duration = MIN_DURATION;
    for (auto& handle : _arrFireParticelSystem) {
        if (engine::ParticleSystem* system = handle.Get()) {
            system->Play();
            // The longest system sets the length, but never below MIN_DURATION: systems of 3 and 5
            // seconds give 5 if the minimum is smaller.
            duration = std::max(duration, system->duration);
        }
    }
    _bAddFireCounter = true;
    StartCoroutine(CalculateDamage(damage, duration));
    Invoke("EndFire", duration);
}

engine::Routine FireParticalSystemController::CalculateDamage(float damage, float duration) {
    float remain = duration;
    while (remain > 0) {
        if (GameMgr* level = GameMgr::GetInstance())
            level->DamageNPCByField(EuHitWay::eu_molotov, transform()->position(), damage, FIRE_RADIUS,
                                    _bAddFireCounter);
        // Damage comes before the wait, so the first tick falls at once; a duration of 2.5 with a
        // tick of 1 would give three, at 0, 1 and 2.
        remain -= TICK_TIME;
        co_await engine::WaitForSeconds(TICK_TIME);
    }
}

void FireParticalSystemController::EndFire() {
    for (auto& handle : _arrFireParticelSystem)
        if (engine::ParticleSystem* system = handle.Get()) system->Stop();
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Stop(EuAudioType::eu_burning);
    if (GameMgr* level = GameMgr::GetInstance()) level->FireCrushOut(transform()->position(), FIRE_RADIUS);
    // Ends a damage loop that is still waiting, so it can't go on hurting from an object already
    // back in the pool.
    StopAllCoroutines();
    ProjectileCommon::Recycle(EuSpawnType::eu_fire_effect, gameObject());
}

void FireParticalSystemController::Register() {
    engine::TypeBuilder<FireParticalSystemController>("FireParticalSystemController")
        .Attr("_arrFireParticelSystem", &FireParticalSystemController::_arrFireParticelSystem)
        .Method("EndFire", &FireParticalSystemController::EndFire);
}
