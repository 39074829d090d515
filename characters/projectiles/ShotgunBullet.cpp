/*
 * ActiveWeapon launches the slug and starts its lifetime wait, then Update calls Flying, which
 * steps it, deals damage on a strike and starts a shorter wait. DestroyWeapon ends either wait by
 * giving the slug back. A kill-cam shot from beyond 7.5 m also spreads the pellets, with
 * arrSmallBullet, bulletSpreadDir and m_vtPelletRest matched by index. What a shot hides is shown
 * again partly in DestroyWeapon and partly in the next ActiveWeapon.
 */
#include "characters/projectiles/ShotgunBullet.h"

#include "characters/camera/CameraFollow.h"
#include "characters/entity/BaseEntity.h"
#include "characters/projectiles/BulletFlight.h"
#include "characters/projectiles/ProjectileCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "foundation/common/CommonData.h"

using namespace ProjectileCommon;

void ShotgunBullet::Awake() {
    // Taken before any shot can move the pellets. An empty handle still adds an entry, so the
    // indices stay in line with arrSmallBullet.
    for (auto& pellet : arrSmallBullet)
        m_vtPelletRest.push_back(pellet.Get() ? pellet->localPosition() : engine::Vector3::zero());
}

void ShotgunBullet::ActiveWeapon(EuCharacter characterType, EuWeaponType euWeapon, const engine::Vector3& pos,
                                 const engine::Vector3& forward, float pistolDamage, float dis,
                                 bool bEnableLensFeature) {
    _sendCharacterType = characterType;
    _euWeaponType = euWeapon;
    _fDamageValue = pistolDamage;
    engine::Transform* trs = transform();
    velocity = BulletFlight::Launch(trs, pos, forward, dis);
    isHit = false;
    _bCouldFly = true;
    _bCheckInjure = true;
    // Read after Launch has had the transform, so that the flight and the range check share one
    // starting point.
    currentPos = nextPos = _vtBeginPos = trs->position();
    const float range = CommonData::RangedWeaponAttackRange(euWeapon);
    // Kept squared to compare with sqrMagnitude without a root: a range of 20 m is stored as 400.
    _fValidShootRangeSquare = range * range;
    trs->SetParent(nullptr);
    gameObject()->SetActive(true);
    StartCoroutine(DestroyWeapon(lifeTime));
    m_bEnableLensFeature = bEnableLensFeature;
    // A pooled slug may come back from a kill-cam shot with its pellets spread or hidden.
    _bSpreadSmallBullet = false;
    if (bEnableLensFeature && dis > 7.5f) {
        _bSpreadSmallBullet = true;
        ShowRenderer(_objBulletLight.Get(), false);
        // Real time, so that the kill-cam's slow motion doesn't stretch the spread.
        _fSpreadBeginTime = engine::Time::realtimeSinceStartup();
        BumpEffect();
        ShowTargetFlag(false);
        if (CameraFollow* cam = Camera()) cam->EnterFeatureLens(EuWeaponType::eu_shotgun, trs);
    } else {
        ShowRenderer(_objBulletLight.Get(), true);
        RestorePellets();
    }
}

void ShotgunBullet::InitWeapon(engine::Transform* parent) {
    BulletFlight::Dock(transform(), charger, parent);
}

void ShotgunBullet::BumpEffect() {
    // Offsets of an earlier shot must go first, or the new ones would be added behind them and
    // never match their pellets.
    bulletSpreadDir.clear();
    for (auto& pellet : arrSmallBullet) {
        const float x = engine::Random::Range(-0.08f, 0.08f);
        const float y = engine::Random::Range(-0.08f, 0.08f);
        const float z = engine::Random::Range(0.0f, 0.04f);
        bulletSpreadDir.push_back({x, y, z});
        if (engine::Transform* p = pellet.Get()) p->gameObject()->SetActive(true);
    }
}

void ShotgunBullet::RestorePellets() {
    for (size_t i = 0; i < arrSmallBullet.size(); ++i) {
        engine::Transform* p = arrSmallBullet[i].Get();
        if (!p) continue;
        p->SetLocalPosition(i < m_vtPelletRest.size() ? m_vtPelletRest[i] : engine::Vector3::zero());
        p->gameObject()->SetActive(true);
    }
}

void ShotgunBullet::HideBullet() {
    ShowRenderer(_trsBulletBody.Get(), false);
    ShowRenderer(_objBulletLight.Get(), false);
    for (auto& pellet : arrSmallBullet)
        if (engine::Transform* p = pellet.Get()) p->gameObject()->SetActive(false);
}

void ShotgunBullet::Update() {
    // After a strike the slug flies on until DestroyWeapon clears _bCouldFly.
    if (!isHit || _bCouldFly) Flying();
}

void ShotgunBullet::MovePellets() {
    // Reaches 1 after 1.5 real seconds. At 0.75 s it is 0.5, so a pellet with an x offset of 0.08
    // stands at 0.04. Later the pellets drift outward by 2 units per game second.
    const float s = (engine::Time::realtimeSinceStartup() - _fSpreadBeginTime) / 1.5f;
    for (size_t i = 0; i < arrSmallBullet.size() && i < bulletSpreadDir.size(); ++i) {
        engine::Transform* p = arrSmallBullet[i].Get();
        if (!p) continue;
        if (s <= 1)
            p->SetLocalPosition(bulletSpreadDir[i] * s);
        else
            p->SetLocalPosition(p->localPosition() +
                                bulletSpreadDir[i].normalized() * (2 * engine::Time::deltaTime()));
    }
}

void ShotgunBullet::Flying() {
    engine::Transform* trs = transform();
    if (_bSpreadSmallBullet) MovePellets();
    if (!BulletFlight::Step(trs, currentPos, nextPos, velocity, hitInfo, colliderLayer, _bCheckInjure,
                            _trsBullet.Get()))
        return;
    isHit = true;
    // Left null for a shot without the kill-cam, which switches off both camera calls below.
    CameraFollow* cam = m_bEnableLensFeature ? Camera() : nullptr;
    // Any strike ends the slow motion, so it never outlasts the shot.
    if (cam) cam->HittedCollider();
    // A strike at or past the range deals no damage and starts no shorter wait; the slug then
    // stays out until its lifetime ends.
    if ((nextPos - _vtBeginPos).sqrMagnitude() >= _fValidShootRangeSquare) return;
    _bCheckInjure = false;
    // Spread pellets stay in view for one more second after the strike; an ordinary slug vanishes
    // at once. Invoke needs the name as given in Register.
    if (_bSpreadSmallBullet)
        Invoke("HideBullet", 1);
    else
        HideBullet();
    BaseEntity* entity = EntityOf(hitInfo.collider ? hitInfo.gameObject() : nullptr);
    if (entity && entity->GetIsHitted() && entity->m_euCharacterType != _sendCharacterType) {
        // Asked before WasShoot delivers the damage, so the death animation and the camera's new
        // target are set while the victim still has the health it had when struck.
        if (entity->IsLastHit(_fDamageValue)) {
            entity->PlayShotDieAnim(velocity);
            if (cam) cam->EnterNPCDeathFeature(SpineOf(entity));
        }
        entity->WasShoot(EuHitWay::eu_shotgun, hitInfo.point, _fDamageValue);
    }
    // Runs beside the lifetime wait from ActiveWeapon. A strike 0.2 s after launch brings the slug
    // back at about 1.7 s instead of 5 s.
    StartCoroutine(DestroyWeapon(1.5f));
}

engine::Routine ShotgunBullet::DestroyWeapon(float desTime) {
    co_await engine::WaitForSeconds(desTime);
    _bCouldFly = false;
    ShowTargetFlag(true);
    if (m_bEnableLensFeature)
        if (CameraFollow* cam = Camera()) cam->QuitFeatureLens();
    // HideBullet turned the body off and ActiveWeapon doesn't turn it on, so it has to happen
    // here. Glow and pellets are left to the next ActiveWeapon.
    ShowRenderer(_trsBulletBody.Get(), true);
    Recycle(EuSpawnType::eu_shotgun_bullet, gameObject());
}

void ShotgunBullet::Register() {
    engine::TypeBuilder<ShotgunBullet>("ShotgunBullet")
        .Attr("arrSmallBullet", &ShotgunBullet::arrSmallBullet)
        .Attr("_objBulletLight", &ShotgunBullet::_objBulletLight)
        .Attr("charger", &ShotgunBullet::charger)
        .Attr("_trsBullet", &ShotgunBullet::_trsBullet)
        .Attr("_trsBulletBody", &ShotgunBullet::_trsBulletBody)
        .Attr("lifeTime", &ShotgunBullet::lifeTime)
        .Attr("colliderLayer", &ShotgunBullet::colliderLayer)
        .Method("HideBullet", &ShotgunBullet::HideBullet);
}
