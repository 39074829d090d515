/*
 * Creates, shows and destroys the weapon model and gives the concrete weapons their shared
 * helpers. The wielder and the level are kept in handles and looked up afresh on each use; when
 * one is gone, the helper does nothing or returns 0. A melee step can test InReach and then call
 * MeleeAttack, which passes the blow and the model to the wielder.
 */
#include "characters/weapons/BaseWeapon.h"

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "characters/weapons/WeaponFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Layer.h"
#include "foundation/common/SceneObjectExtend.h"
#include "levels/GameMgr.h"

BaseWeapon::BaseWeapon(BaseEntity* srcEntity, EuWeaponType type)
    : m_oSrcEntity(srcEntity), m_euWeaponType(type) {
    m_oGameMgr = GameMgr::GetInstance();
    WeaponFactory factory;
    m_objWeapon = factory.CreateWeapon(srcEntity ? srcEntity->_trsRightHand.Get() : nullptr, type);
    SceneObjectExtend::SetLayerRecursively(m_objWeapon.Get(), Layer::CHARACTER);
    // The qualified call states what holds in a constructor anyway: an override in a derived class
    // is not reached yet.
    BaseWeapon::Active(false);
}

BaseWeapon::~BaseWeapon() = default;

BaseEntity* BaseWeapon::Src() const {
    return m_oSrcEntity.Get();
}

GameMgr* BaseWeapon::Level() const {
    return m_oGameMgr.Get();
}

void BaseWeapon::Active(bool active) {
    if (engine::GameObject* obj = m_objWeapon.Get()) obj->SetActive(active);
}

void BaseWeapon::DestroyWeapon() {
    if (engine::GameObject* obj = m_objWeapon.Get()) engine::Destroy(obj);
    // With the handle cleared, a second DestroyWeapon or a later Active finds no model and does
    // nothing.
    m_objWeapon = nullptr;
}

void BaseWeapon::MeleeAttack(EuHitWay hitWay, BaseEntity* wounded, EuCharacterAnim attackAnim, float damage,
                             EuAudioType hitAudio) {
    if (BaseEntity* src = Src())
        src->MeleeAttackCommon(hitWay, wounded, attackAnim, m_objWeapon.Get(), damage, hitAudio);
}

float BaseWeapon::GetDistanceToAttack(BaseEntity* target) const {
    BaseEntity* src = Src();
    // A missing side gives 0, which would count as very close, so InReach tests the target before
    // asking for the distance.
    if (!src || !target) return 0;
    if (src->m_bPlayer) return target->GetDistanceToPlayer();
    if (target->m_bPlayer) return src->GetDistanceToPlayer();
    return engine::Vector3::Distance(src->transform()->position(), target->transform()->position());
}

void BaseWeapon::PlayAudio(EuAudioType type) const {
    if (GameMgr* level = Level()) level->PlayAudio(type);
}

void BaseWeapon::PlayAnim(EuCharacterAnim anim) const {
    if (BaseEntity* src = Src()) src->PlayAnim(anim);
}

void BaseWeapon::PlayDirect(EuCharacterAnim anim) const {
    if (BaseEntity* src = Src())
        if (AnimControl* control = src->GetAnimControl()) control->PlayAnim(anim);
}

float BaseWeapon::AnimLength(EuCharacterAnim anim) const {
    BaseEntity* src = Src();
    AnimControl* control = src ? src->GetAnimControl() : nullptr;
    // Without an animation control the length is 0, so an attack that returns it reports no
    // duration.
    return control ? control->GetAnimDurationTime(anim) : 0;
}

bool BaseWeapon::InReach(BaseEntity* target) const {
    return target && GetDistanceToAttack(target) < MELEE_REACH;
}
