/*
 * Hands out blood blasts from a fixed array that Init fills on the first ShowBloodParticle call. A
 * blast's own m_bActive flag tells whether its slot is free.
 */
#include "characters/effects/AttackEffectMgr.h"

#include "characters/effects/BloodSplatter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

void AttackEffectMgr::Init() {
    // Set before the load, so a missing prefab is logged once and not tried again on each hit.
    m_bInit = true;
    _prefabBlast = engine::Prefab::Load(BLAST_PATH);
    if (!_prefabBlast) {
        engine::Log::Error(std::string("no blood blast ") + BLAST_PATH);
        return;
    }
    for (auto& slot : m_arrBloodParticle) {
        engine::GameObject* obj = engine::Instantiate(*_prefabBlast);
        slot = obj ? obj->GetComponent<BloodSplatter>() : nullptr;
    }
}

void AttackEffectMgr::ShowBloodParticle(const engine::Vector3& pos) {
    if (!m_bInit) Init();
    for (auto& slot : m_arrBloodParticle) {
        BloodSplatter* blast = slot.Get();
        // Slots left empty by a failed load are passed over like busy ones.
        if (blast && !blast->m_bActive) {
            blast->ActiveBlood(pos);
            return;
        }
    }
}

void AttackEffectMgr::Reset() {
    for (auto& slot : m_arrBloodParticle) {
        if (BloodSplatter* blast = slot.Get()) blast->Reset();
    }
}

BloodSplatter* AttackEffectMgr::GetBlast(int index) const {
    if (index < 0 || index >= BLOOD_PARTICLE_COUNT) return nullptr;
    return m_arrBloodParticle[index].Get();
}
