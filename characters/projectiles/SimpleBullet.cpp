/*
 * ActiveWeapon sets up one shot and starts its lifetime wait; Update then calls Flying each frame
 * until isHit is set. The first strike hides the bullet, ends the slow motion, deals damage if the
 * range and the sides allow it, and starts a shorter wait. DestroyWeapon makes the bullet visible
 * again and returns it, so each shot starts from a clean look.
 */
#include "characters/projectiles/SimpleBullet.h"

#include "characters/camera/CameraFollow.h"
#include "characters/entity/BaseEntity.h"
#include "characters/projectiles/BulletFlight.h"
#include "characters/projectiles/ProjectileCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/common/CommonData.h"

using namespace ProjectileCommon;

// Goes by the numeric value of the weapon type, so renumbering EuWeaponType changes the result:
// 202 gives pistol and 205 submachine. A type that fits no case is logged and counts as a pistol.
EuHitWay SimpleBullet::HitWayOf(EuWeaponType weaponType) {
    const int value = static_cast<int>(weaponType);
    if (value >= 201 && value <= 203) return EuHitWay::eu_pistol;
    if (value >= 204 && value <= 208) return EuHitWay::eu_submachine;
    if (weaponType == EuWeaponType::eu_shotgun) return EuHitWay::eu_shotgun;
    engine::Log::Warning("not deal type " + EnumToString(weaponType));
    return EuHitWay::eu_pistol;
}

void SimpleBullet::ActiveWeapon(EuCharacter characterType, EuWeaponType weaponType,
                                const engine::Vector3& pos, const engine::Vector3& forward,
                                float pistolDamage, float dis, bool bEnableLensFeature) {
    _euSendCharacter = characterType;
    _euWeaponType = weaponType;
    _fDamageValue = pistolDamage;
    // Sides are just player and not player. Flying compares this with the victim's m_bPlayer, so
    // an NPC's bullet (false) does no harm to another NPC (also false).
    _bPlayerOfSender = characterType == EuCharacter::eu_man;
    engine::Transform* trs = transform();
    velocity = BulletFlight::Launch(trs, pos, forward, dis);
    isHit = false;
    currentPos = nextPos = _BeginPos = trs->position();
    trs->SetParent(nullptr);
    gameObject()->SetActive(true);
    StartCoroutine(DestroyWeapon(lifeTime));
    m_bEnableLensFeature = bEnableLensFeature;
    // The kill-cam needs both the caller's consent and a target more than 7.5 m away; at exactly
    // 7.5 m the shot is an ordinary one.
    if (dis > 7.5f && m_bEnableLensFeature) {
        ShowTargetFlag(false);
        if (CameraFollow* cam = Camera()) cam->EnterFeatureLens(EuWeaponType::eu_pistol_1, trs);
    }
    const float range = CommonData::RangedWeaponAttackRange(weaponType);
    // Squared to match sqrMagnitude in Flying: a range of 30 m is compared as 900.
    _fShootRangeSquare = range * range;
}

void SimpleBullet::InitWeapon(engine::Transform* parent) {
    BulletFlight::Dock(transform(), charger, parent);
}

void SimpleBullet::Update() {
    if (!isHit) Flying();
}

void SimpleBullet::Flying() {
    engine::Transform* trs = transform();
    if (!BulletFlight::Step(trs, currentPos, nextPos, velocity, hitInfo, colliderLayer, true,
                            _trsBullet.Get()))
        return;
    // Stops Update from flying the bullet any further, so one shot can strike only once.
    isHit = true;
    ShowRenderer(_trsBulletBody.Get(), false);
    ShowRenderer(_objLight.Get(), false);
    CameraFollow* cam = Camera();
    // Any strike ends the slow motion, so it never outlasts the shot.
    if (m_bEnableLensFeature && cam) cam->HittedCollider();
    // Past its range the bullet is already hidden but harms nobody, and only the lifetime wait
    // brings it back.
    if ((nextPos - _BeginPos).sqrMagnitude() >= _fShootRangeSquare) return;
    BaseEntity* entity = EntityOf(hitInfo.collider ? hitInfo.gameObject() : nullptr);
    if (entity && entity->GetIsHitted() && entity->m_bPlayer != _bPlayerOfSender) {
        // Must come before WasShoot, which delivers the damage this question is about.
        if (entity->IsLastHit(_fDamageValue)) {
            entity->PlayShotDieAnim(velocity);
            if (m_bEnableLensFeature && cam) cam->EnterNPCDeathFeature(SpineOf(entity));
        }
        entity->WasShoot(HitWayOf(_euWeaponType), hitInfo.point, _fDamageValue);
    }
    // Leaves the kill-cam 1.5 game seconds on the strike before DestroyWeapon ends it.
    StartCoroutine(DestroyWeapon(1.5f));
}

engine::Routine SimpleBullet::DestroyWeapon(float desTime) {
    co_await engine::WaitForSeconds(desTime);
    if (m_bEnableLensFeature) {
        ShowTargetFlag(true);
        if (CameraFollow* cam = Camera()) cam->QuitFeatureLens();
    }
    // ActiveWeapon doesn't touch these renderers, so without this a bullet that struck something
    // would be invisible on its next shot.
    ShowRenderer(_trsBulletBody.Get(), true);
    ShowRenderer(_objLight.Get(), true);
    Recycle(EuSpawnType::eu_bullet, gameObject());
}

void SimpleBullet::Register() {
    engine::TypeBuilder<SimpleBullet>("SimpleBullet")
        .Attr("charger", &SimpleBullet::charger)
        .Attr("_trsBullet", &SimpleBullet::_trsBullet)
        .Attr("_trsBulletBody", &SimpleBullet::_trsBulletBody)
        .Attr("_objLight", &SimpleBullet::_objLight)
        .Attr("lifeTime", &SimpleBullet::lifeTime)
        .Attr("colliderLayer", &SimpleBullet::colliderLayer);
}
