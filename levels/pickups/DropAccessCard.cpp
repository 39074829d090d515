/*
 * Asks the player manager to take one card, without using the drop count, then pools the object
 * even when no player manager exists.
 */
#include "levels/pickups/DropAccessCard.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/TypeRegistry.h"

void DropAccessCard::PickupItem() {
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->PickUpAccessCard();
    ReturnToPool(EuSpawnType::eu_accesscard);
}

void DropAccessCard::Register() {
    engine::TypeBuilder<DropAccessCard>("DropAccessCard").Base<BaseDropItem>();
}
