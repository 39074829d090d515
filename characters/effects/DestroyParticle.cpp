/*
 * Destroys its own object in Awake when the phone configuration is the small one; otherwise the
 * object stays untouched.
 */
#include "characters/effects/DestroyParticle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "foundation/stores/GameDataStatics.h"

void DestroyParticle::Awake() {
    if (GameDataStatics::g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone)
        engine::Destroy(gameObject());
}

void DestroyParticle::Register() {
    engine::TypeBuilder<DestroyParticle>("DestroyParticle");
}
