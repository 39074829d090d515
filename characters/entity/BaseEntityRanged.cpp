// Ranged hits with blood on the side the shot came from, the death clip of a killing shot, the
// throwables held in the right hand, the ragdoll swap and the arrows kept in the body.
#include <cmath>

#include "characters/animation/AnimControl.h"
#include "characters/effects/BloodSplatter.h"
#include "characters/entity/BaseEntity.h"
#include "characters/ragdoll/RagdollControll.h"
#include "characters/ragdoll/RagdollPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "foundation/common/CommonFun.h"
#include "foundation/pools/Spawner.h"
#include "foundation/stores/GameDataStatics.h"
#include "levels/GameMgr.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"

using Anim = EuCharacterAnim;

namespace {

// Carries a fighter through ranged damage and what follows. A hit first passes its damage to the
// fighter's own handling and then draws blood from the level's spawner; a killing shot picks a
// fall clip, and EnableRagdoll swaps the animated body for a pooled ragdoll that RecycleRagdoll
// later gives back. The level, its spawner and its pools may each be absent, and the steps that
// need them are then skipped.
engine::Transform* Body(const BaseEntity* e) {
    return e->m_trs.Get() ? e->m_trs.Get() : e->transform();
}

BloodSplatter* SpawnSplatter(GameMgr* level) {
    Spawner* spawner = level ? level->m_oSpawner.get() : nullptr;
    engine::GameObject* obj = spawner ? spawner->Spawn(EuSpawnType::eu_blood_splatter) : nullptr;
    return obj ? obj->GetComponent<BloodSplatter>() : nullptr;
}

}  // namespace

void BaseEntity::WasShoot(EuHitWay hitWay, const engine::Vector3& point, float pistolDamage) {
    GetHit(hitWay, pistolDamage);
    // Only the blood is dropped on this setting; the damage has already been dealt above.
    if (GameDataStatics::g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone) return;
    BloodSplatter* blood = SpawnSplatter(Level());
    if (!blood) return;
    engine::Transform* body = Body(this);
    engine::Vector3 d = point - body->position();
    d.y = 0;
    d = d.normalized();
    // f and r tell whether the hit lies more to the front or back, or more to a side. A hit 1
    // ahead and 0.5 to the right gives about 0.89 and 0.45, so blood starts 0.3 out from the
    // body's position; a side hit or a tie uses 0.5.
    const float f = engine::Vector3::Dot(body->forward(), d);
    const float r = engine::Vector3::Dot(body->right(), d);
    const engine::Vector3 q = body->position() + d * (std::fabs(f) > std::fabs(r) ? 0.3f : 0.5f);
    blood->Show({q.x, point.y, q.z}, d, 0.8f);
}

void BaseEntity::ArrowInjure(const engine::Vector3& point, const engine::Vector3& forward,
                             float arrowDamage) {
    SetArrowInjure(arrowDamage);
    if (BloodSplatter* blood = SpawnSplatter(Level())) blood->Show(point, forward, 0.5f);
}

// The clip follows the way the shot travels in the fighter's own axes, not the side it came from.
// A velocity of 3 to the right and 8 backwards has the larger forward part, below 0, so
// eu_die_shot_back plays; a tie also goes to front or back.
void BaseEntity::PlayShotDieAnim(const engine::Vector3& velocity) {
    engine::Transform* body = Body(this);
    const float r = engine::Vector3::Dot(body->right(), velocity);
    const float f = engine::Vector3::Dot(body->forward(), velocity);
    if (std::fabs(r) > std::fabs(f)) {
        PlayAnim(r > 0 ? Anim::eu_die_shot_right : Anim::eu_die_shot_left);
    } else {
        PlayAnim(f > 0 ? Anim::eu_die_shot_front : Anim::eu_die_shot_back);
    }
    if (GameMgr* level = Level()) level->PlayAudio(EuAudioType::eu_ranged_hit);
}

// Any prop other than eu_grenade counts as the second kind. m_euGrenade is set even when the model
// fails to load, while m_objGrenate is then empty.
void BaseEntity::CloneGrenate(EuProp euGrenade) {
    const char* path = "Model/GrenadeModelInHand02";
    if (euGrenade == EuProp::eu_grenade) {
        m_euGrenade = EuSpawnType::eu_grenade;
        path = "Model/GrenadeModelInHand01";
    } else {
        m_euGrenade = EuSpawnType::eu_grenade_2;
    }
    std::shared_ptr<engine::Prefab> prefab = engine::Prefab::Load(path);
    engine::GameObject* obj = prefab ? engine::Instantiate(*prefab) : nullptr;
    m_objGrenate = obj;
    if (!obj) return;
    obj->transform()->SetParent(_trsRightHand.Get(), false);
    obj->transform()->SetLocalPosition({-0.02618663f, 0.04444861f, 0.0105943f});
    obj->transform()->SetLocalEulerAngles({17, 87, 90});
}

void BaseEntity::CloneMolotov() {
    GameMgr* level = Level();
    Spawner* spawner = level ? level->m_oSpawner.get() : nullptr;
    engine::GameObject* obj = spawner ? spawner->Spawn(EuSpawnType::eu_molotov_cocktail) : nullptr;
    m_objMolotov = obj;
    if (!obj) return;
    obj->transform()->SetParent(_trsRightHand.Get(), false);
    obj->transform()->SetLocalPosition({-0.03302018f, 0.02612238f, -0.1818141f});
    obj->transform()->SetLocalEulerAngles({17, 87, 90});
}

engine::GameObject* BaseEntity::EnableRagdoll() {
    // A repeated call gives back the first result, which may be null, rather than taking a second
    // ragdoll from the pool.
    if (m_bDisplaceToRagdoll) return objRagdoll.Get();
    m_bDisplaceToRagdoll = true;
    GameMgr* level = Level();
    RagdollPool* pool = level ? level->m_oRagdollPool.get() : nullptr;
    engine::GameObject* ragdoll = pool ? pool->SpawnRagdoll(m_euCharacterType) : nullptr;
    objRagdoll = ragdoll;
    if (ragdoll) {
        engine::Transform* body = Body(this);
        engine::Transform* rag = ragdoll->transform();
        rag->SetPosition(body->position());
        if (AnimControl* anim = m_oAnimControl.Get()) {
            ragdoll->SetName(anim->gameObject()->name());
            // Under the body only while the model's pose is copied; it is detached again before
            // the body is switched off below.
            rag->SetParent(body, true);
            CommonFun::CopyTransformsRecurse(anim->transform(), rag);
        }
        rag->SetParent(nullptr, true);
    }
    gameObject()->SetActive(false);
    // The hidden NPC's body waits in its pool for the next spawn of its kind.
    if (auto* npc = dynamic_cast<AIController*>(this))
        if (NPCPool* bodies = level ? level->m_oNPCPool.get() : nullptr) bodies->Recycle(npc);
    Invoke("RecycleRagdoll", 10);
    return ragdoll;
}

// Makes the swap itself if it has not happened yet, so callers need not call EnableRagdoll first.
void BaseEntity::AddForceToRagdoll(const engine::Vector3& force) {
    engine::GameObject* ragdoll = EnableRagdoll();
    if (!ragdoll) {
        engine::Log::Info(EnumToString(m_euCharacterType));
        return;
    }
    if (RagdollControll* control = ragdoll->GetComponent<RagdollControll>())
        control->AddForceToRagdoll(force);
}

// The ragdoll goes back under its character type, so m_euCharacterType must still be what it was
// at the spawn. Clearing the handle and the flag lets the next EnableRagdoll swap again.
void BaseEntity::RecycleRagdoll() {
    GameMgr* level = Level();
    if (RagdollPool* pool = level ? level->m_oRagdollPool.get() : nullptr) {
        pool->RecycleRagdoll(objRagdoll.Get(), m_euCharacterType);
    }
    objRagdoll.Reset();
    m_bDisplaceToRagdoll = false;
}

// m_iArrowCount, not the list's size, tells how many arrows are held. After RebackArrows on three
// arrows the list keeps three empty slots; the next arrow goes into slot 0, and only a fourth
// makes the list grow.
void BaseEntity::SaveArrowsInBody(engine::GameObject* objArrow) {
    if (static_cast<int>(m_listArrowInBody.size()) > m_iArrowCount) {
        m_listArrowInBody[m_iArrowCount] = objArrow;
    } else {
        m_listArrowInBody.emplace_back(objArrow);
    }
    ++m_iArrowCount;
}

void BaseEntity::RebackArrows() {
    GameMgr* level = Level();
    Spawner* spawner = level ? level->m_oSpawner.get() : nullptr;
    for (int i = 0; i < m_iArrowCount && i < static_cast<int>(m_listArrowInBody.size()); ++i) {
        if (engine::GameObject* arrow = m_listArrowInBody[i].Get()) {
            arrow->transform()->SetParent(nullptr, true);
            if (spawner) spawner->Destroy(EuSpawnType::eu_arrow, arrow);
        }
        m_listArrowInBody[i].Reset();
    }
    m_iArrowCount = 0;
}
