/*
 * Tells the player manager about one map paper, without using the drop count, then returns the
 * object to the eu_mappaper pool.
 */
#include "levels/pickups/DropMapPaper.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/TypeRegistry.h"

void DropMapPaper::PickupItem() {
    if (PlayerMgr* player = PlayerMgr::GetInstance()) player->PickMapPaper();
    ReturnToPool(EuSpawnType::eu_mappaper);
}

void DropMapPaper::Register() {
    engine::TypeBuilder<DropMapPaper>("DropMapPaper").Base<BaseDropItem>();
}
