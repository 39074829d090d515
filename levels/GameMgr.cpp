#include "levels/GameMgr.h"

#include <algorithm>
#include <cmath>

#include "characters/animation/AnimControl.h"
#include "characters/effects/AttackEffectMgr.h"
#include "characters/ragdoll/RagdollPool.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Transform.h"
#include "foundation/stores/GameDataMgr.h"
#include "npc/ai/AIController.h"

void GameMgr::Awake() {
    m_oSpawner = std::make_unique<Spawner>();
    m_oAttackEffectMgr = std::make_shared<AttackEffectMgr>();
    m_oRagdollPool = std::make_shared<RagdollPool>();
}

void GameMgr::OnDestroy() {
    if (m_oRagdollPool) m_oRagdollPool->Clear();
    MonoBaseSingleton<GameMgr>::OnDestroy();
}

void GameMgr::ActiveBlood(const engine::Vector3& pos) {
    if (GameDataMgr::g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone) return;
    if (m_oAttackEffectMgr) m_oAttackEffectMgr->ShowBloodParticle(pos);
}

void GameMgr::DamageNPCByField(EuHitWay hitWay, const engine::Vector3& bombPoint, float maxDamage,
                               float bombRadius, bool& bAddInFireCounter) {
    const float radiusSquare = bombRadius * bombRadius;
    bool reached = false;
    for (AIController* npc : engine::FindObjectsOfType<AIController>()) {
        if (!npc->GetIsHitted() || !npc->IsAlive()) continue;
        const engine::Vector3 pos = npc->transform()->position();
        if (std::fabs(pos.y - bombPoint.y) > 2) continue;
        const float d2 = (pos - bombPoint).sqrMagnitude();
        if (d2 >= radiusSquare) continue;
        const float damage = maxDamage * (1 - std::max(0.0f, d2 / radiusSquare - 0.4f));
        // The NPCs' own fire counters come with their controller; nothing here keeps count yet.
        if (hitWay == EuHitWay::eu_grenade && npc->IsLastHit(damage))
            npc->PlayAnim(EuCharacterAnim::eu_die_bomb);
        npc->GetHit(hitWay, damage);
        reached = true;
    }
    if (reached) bAddInFireCounter = false;
}

void GameMgr::FireCrushOut(const engine::Vector3& /*bombPoint*/, float /*bombRadius*/) {
    // Fires only count down the NPCs' fire counters, which their controller will keep.
}
