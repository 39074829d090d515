/*
 * Registers the MessageProcess type by name, with no attributes or methods.
 */
#include "characters/effects/MessageProcess.h"

#include "engine/core/TypeRegistry.h"

void MessageProcess::Register() {
    engine::TypeBuilder<MessageProcess>("MessageProcess");
}
