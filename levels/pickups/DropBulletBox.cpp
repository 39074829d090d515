/*
 * Hands the drop's type and count to the player manager, then returns the box to its pool even
 * when no player manager exists.
 */
#include "levels/pickups/DropBulletBox.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/TypeRegistry.h"

void DropBulletBox::PickupItem() {
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->PickUpBulletBox(m_iDropType, m_iDropCount);
    ReturnToPool(EuSpawnType::eu_a_box_bullet);
}

void DropBulletBox::Register() {
    engine::TypeBuilder<DropBulletBox>("DropBulletBox").Base<BaseDropItem>();
}
