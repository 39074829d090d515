/*
 * Runs the shared life of a pick-up. Enabling it hangs a pooled sparkle under it, and contact with
 * the player plays a sound, runs the subclass's PickupItem and then hands the sparkle back.
 * Subclasses supply the gain and can finish with ReturnToPool, which reaches the same spawner the
 * sparkle came from.
 */
#include "levels/pickups/BaseDropItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"

namespace {

Spawner* LevelSpawner() {
    // Null without a GameMgr or while it holds no spawner, so callers have to check the result.
    GameMgr* mgr = GameMgr::GetInstance();
    return mgr ? mgr->m_oSpawner.get() : nullptr;
}

}  // namespace

void BaseDropItem::OnEnable() {
    if (GameDataMgr::g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone) return;
    Spawner* spawner = LevelSpawner();
    engine::GameObject* glow = spawner ? spawner->Spawn(EuSpawnType::eu_drop_particle) : nullptr;
    if (!glow) return;
    glow->transform()->SetParent(transform(), false);
    glow->transform()->SetLocalPosition(engine::Vector3(0, -0.4f, 0));
    _objParticle = glow;
}

void BaseDropItem::OnTriggerEnter(engine::Collider* other) {
    GameMgr* mgr = GameMgr::GetInstance();
    if (!mgr || mgr->m_euGameState != EuGameState::eu_running) return;
    if (other->gameObject()->name() != "Player") return;
    mgr->PlayAudio(EuAudioType::eu_pick_item);
    PickupItem();
    // The id is reported even when it is -1, so a drop without a scene item id reaches PickedItem
    // too.
    if (GameDataMgr::m_euLevelMode == EuLevelMode::eu_normal_level)
        if (NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get())
            level->PickedItem(m_iID);
    // The sparkle has a pool of its own, so it is returned apart from the pick-up. Clearing the
    // handle keeps a later contact from returning the same sparkle twice.
    if (engine::GameObject* glow = _objParticle.Get()) {
        if (Spawner* spawner = LevelSpawner()) spawner->Destroy(EuSpawnType::eu_drop_particle, glow);
        _objParticle.Reset();
    }
}

void BaseDropItem::SetDropItemData(int id, int typeId, int count) {
    m_iID = id;
    m_iDropType = typeId;
    m_iDropCount = count;
}

void BaseDropItem::ReturnToPool(EuSpawnType kind) {
    if (Spawner* spawner = LevelSpawner())
        spawner->Destroy(kind, gameObject());
    else
        gameObject()->SetActive(false);
}

void BaseDropItem::Register() {
    engine::TypeBuilder<BaseDropItem>("BaseDropItem")
        .Attr("m_iID", &BaseDropItem::m_iID)
        .Attr("m_iDropType", &BaseDropItem::m_iDropType)
        .Attr("m_iDropCount", &BaseDropItem::m_iDropCount);
}
