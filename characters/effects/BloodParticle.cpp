/*
 * Shows a blood effect at a point and hides it by a timed call. ActiveBlood switches the object
 * on, and InactiveBlood switches it off again half a second later.
 */
#include "characters/effects/BloodParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

void BloodParticle::Awake() {
    if (engine::GameObject* p = _particle1.Get()) particleSys = p->GetComponent<engine::ParticleSystem>();
}

void BloodParticle::ActiveBlood(const engine::Vector3& pos) {
    transform()->SetPosition(pos);
    // InactiveBlood leaves the object switched off, so it is switched on before the particles
    // play.
    gameObject()->SetActive(true);
    if (engine::ParticleSystem* p = particleSys.Get()) p->Play();
    m_bActive = true;
    // The string must match the method name given in Register.
    Invoke("InactiveBlood", 0.5f);
}

void BloodParticle::InactiveBlood() {
    m_bActive = false;
    if (engine::ParticleSystem* p = particleSys.Get()) p->Stop();
    gameObject()->SetActive(false);
}

void BloodParticle::Register() {
    engine::TypeBuilder<BloodParticle>("BloodParticle")
        .Attr("_particle1", &BloodParticle::_particle1)
        .Attr("_particle2", &BloodParticle::_particle2)
        .Method("InactiveBlood", &BloodParticle::InactiveBlood);
}
