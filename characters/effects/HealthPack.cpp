/*
 * Plays a particle glow and stops it by a timed call once the particle system's own duration is
 * over.
 */
#include "characters/effects/HealthPack.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

void HealthPack::ShowHealthEffect() {
    engine::ParticleSystem* glow = _HealthPartical.Get();
    if (!glow) {
        engine::Log::Info("partical is null");
        return;
    }
    glow->Play();
    // A second heal restarts the wait. With a 2 s duration and heals at 0 and 1.5 s, the first
    // stop would otherwise cut the new glow after 0.5 s.
    CancelInvoke("StopHealthEffect");
    Invoke("StopHealthEffect", glow->duration);
}

void HealthPack::StopHealthEffect() {
    if (engine::ParticleSystem* glow = _HealthPartical.Get()) glow->Stop();
}

void HealthPack::Register() {
    engine::TypeBuilder<HealthPack>("HealthPack")
        .Attr("_HealthPartical", &HealthPack::_HealthPartical)
        .Method("StopHealthEffect", &HealthPack::StopHealthEffect);
}
