/*
 * Passes both the drop's type and its count to the player manager, then returns the object to the
 * eu_medkit pool.
 */
#include "levels/pickups/DropMedkit.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/TypeRegistry.h"

void DropMedkit::PickupItem() {
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->PickUpMedkit(m_iDropType, m_iDropCount);
    ReturnToPool(EuSpawnType::eu_medkit);
}

void DropMedkit::Register() {
    engine::TypeBuilder<DropMedkit>("DropMedkit").Base<BaseDropItem>();
}
