/*
 * Registers the MakerController type by name, with no attributes or methods.
 */
#include "characters/effects/MakerController.h"

#include "engine/core/TypeRegistry.h"

void MakerController::Register() {
    engine::TypeBuilder<MakerController>("MakerController");
}
