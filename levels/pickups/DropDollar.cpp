/*
 * Pays out the inherited m_iDropCount, so that is the field to set for the amount, then returns
 * the object to the dollar pool.
 */
#include "levels/pickups/DropDollar.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/TypeRegistry.h"

void DropDollar::PickupItem() {
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->PickUpDollar(m_iDropCount);
    ReturnToPool(EuSpawnType::eu_dollar);
}

void DropDollar::Register() {
    engine::TypeBuilder<DropDollar>("DropDollar")
        .Base<BaseDropItem>()
        .Attr("m_iCount", &DropDollar::m_iCount);
}
