/*
 * Registers the component by name with the engine's type registry, without attributes.
 */
#include "characters/weapons/MeleeItem.h"

#include "engine/core/TypeRegistry.h"

void MeleeItem::Register() {
    engine::TypeBuilder<MeleeItem>("MeleeItem");
}
