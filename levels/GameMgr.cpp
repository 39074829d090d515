#include "levels/GameMgr.h"

#include "characters/effects/AttackEffectMgr.h"
#include "characters/ragdoll/RagdollPool.h"
#include "foundation/stores/GameDataMgr.h"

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
