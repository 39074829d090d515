/*
 * Passes the inherited m_iDropCount to the player manager, then returns the object to the
 * eu_hornor pool with or without a player manager.
 */
#include "levels/pickups/DropHonor.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/TypeRegistry.h"

void DropHonor::PickupItem() {
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->PickUpHonor(m_iDropCount);
    ReturnToPool(EuSpawnType::eu_hornor);
}

void DropHonor::Register() {
    engine::TypeBuilder<DropHonor>("DropHonor").Base<BaseDropItem>().Attr("m_iCount", &DropHonor::m_iCount);
}
