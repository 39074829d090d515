/*
 * Registers the component by name with the engine's type registry, without attributes.
 */
#include "characters/weapons/RangedItem.h"

#include "engine/core/TypeRegistry.h"

void RangedItem::Register() {
    engine::TypeBuilder<RangedItem>("RangedItem");
}
