/*
 * Registers the component type with its particle system handle as a named attribute.
 */
#include "levels/pickups/DropPartical.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

void DropPartical::Register() {
    engine::TypeBuilder<DropPartical>("DropPartical").Attr("_particleSystem", &DropPartical::_particleSystem);
}
