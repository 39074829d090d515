/*
 * Hands m_iDropCount to the player manager as the amount, then returns the object to the diamond
 * pool with or without a player manager.
 */
#include "levels/pickups/DropDiamond.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/TypeRegistry.h"

void DropDiamond::PickupItem() {
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->PickUpDiamond(m_iDropCount);
    ReturnToPool(EuSpawnType::eu_diamond);
}

void DropDiamond::Register() {
    engine::TypeBuilder<DropDiamond>("DropDiamond").Base<BaseDropItem>();
}
