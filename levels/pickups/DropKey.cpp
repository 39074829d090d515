/*
 * Asks the player manager to take one key, ignoring the drop count, then returns the object to the
 * key pool.
 */
#include "levels/pickups/DropKey.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/TypeRegistry.h"

void DropKey::PickupItem() {
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->PickUpKey();
    ReturnToPool(EuSpawnType::eu_key);
}

void DropKey::Register() {
    engine::TypeBuilder<DropKey>("DropKey").Base<BaseDropItem>();
}
