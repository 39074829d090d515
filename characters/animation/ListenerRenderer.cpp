/*
 * Enters the visibility component in the engine's type registry under its class name.
 */
#include "characters/animation/ListenerRenderer.h"

#include "engine/core/TypeRegistry.h"

void ListenerRenderer::Register() {
    engine::TypeBuilder<ListenerRenderer>("ListenerRenderer");
}
