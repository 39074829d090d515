/*
 * Queues a call by name each time the object is switched on, and registers its type.
 */
#include "npc/dog/Radio.h"

#include "engine/core/TypeRegistry.h"

void Radio::OnEnable() {
    Invoke("RecycleMySelf", RECYCLE_DELAY);
}

void Radio::Register() {
    engine::TypeBuilder<Radio>("Radio");
}
