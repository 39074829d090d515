/*
 * Heals by m_iHealCapacity instead of the inherited drop count, then returns the pack to its pool.
 * SetData stores that capacity, which starts at 0, together with the scene item id.
 */
#include "levels/pickups/DropHealPack.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/TypeRegistry.h"

void DropHealPack::PickupItem() {
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->PickUpHealPack(m_iHealCapacity);
    ReturnToPool(EuSpawnType::eu_healpack);
}

void DropHealPack::SetData(int id, int healCapacity) {
    m_iID = id;
    m_iHealCapacity = healCapacity;
}

void DropHealPack::Register() {
    engine::TypeBuilder<DropHealPack>("DropHealPack")
        .Base<BaseDropItem>()
        .Attr("m_iHealCapacity", &DropHealPack::m_iHealCapacity);
}
