/*
 * Registers the component type with the engine under its name, with no attributes.
 */
#include "foundation/events/ResourcesManager.h"

#include "engine/core/TypeRegistry.h"

void ResourcesManager::Register() {
    engine::TypeBuilder<ResourcesManager>("ResourcesManager");
}
