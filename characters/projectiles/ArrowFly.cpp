/*
 * Flies a shot arrow frame by frame, finds what it meets with a ray and hands the damage to the
 * entity struck. SendArrow sets up the state of one flight, and Update then runs ShootFly until
 * something is struck or the arrow is recycled. A strike, the end of the range, the time limit and
 * DealyRecycleArrow all lead to StartReturn, whose coroutine waits and then calls Reback to clear
 * the flags and give the object back.
 */
#include "characters/projectiles/ArrowFly.h"

#include <cmath>

#include "characters/camera/CameraFollow.h"
#include "characters/entity/BaseEntity.h"
#include "characters/projectiles/ProjectileCommon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/common/CommonData.h"

using namespace ProjectileCommon;

void ArrowFly::Awake() {
    m_trs = transform();
}

void ArrowFly::SendArrow(EuCharacter characterType, EuWeaponType weaponType, float dis, float damageValue,
                         bool bEnableLensfeature) {
    engine::Transform* trs = transform();
    _euSendCharacter = characterType;
    _euWeaponType = weaponType;
    m_bFly = true;
    _bHasHit = false;
    m_bReturning = false;
    _vtOldPos = _vtNewPos = trs->position();
    // With dis 10 the speed is 10 * 0.5 * 9.5 = 47.5 metres per second: a larger dis makes the
    // arrow faster.
    _velocity = trs->forward() * dis * 0.5f * 9.5f;
    // Real time, while the steps use game time: in slow motion the arrow covers less ground before
    // _fDurationTime is over.
    startTime = engine::Time::realtimeSinceStartup();
    _damageValue = damageValue;
    m_bEnableLensfeature = bEnableLensfeature;
    if (m_bEnableLensfeature && dis > 7.5f) {
        if (CameraFollow* cam = Camera()) cam->EnterFeatureLens(EuWeaponType::eu_bow, trs);
        ShowTargetFlag(false);
    }
    _vtBeginPos = trs->position();
    const float range = CommonData::RangedWeaponAttackRange(weaponType);
    _fValidAttackRangeSquare = range * range;
}

void ArrowFly::DealyRecycleArrow(engine::Transform* /*trsNPC*/) {
    StartReturn();
}

void ArrowFly::Update() {
    if (m_bFly && !_bHasHit) ShootFly();
}

void ArrowFly::ShootFly() {
    engine::Transform* trs = transform();
    const engine::Vector3 before = trs->position();
    _vtNewPos += _velocity * engine::Time::deltaTime();
    // _vtOldPos is where the arrow stood before its previous move, so from the second frame on the
    // ray covers the last step again as well as the new one.
    const engine::Vector3 step = _vtNewPos - _vtOldPos;
    const float length = step.magnitude();
    const engine::Vector3 direction = length > 0 ? step / length : engine::Vector3::zero();
    if (engine::Transform* spin = trsArrow.Get()) spin->Rotate({0, 0, 20});
    // Measured from the place before this move, so the step that crosses the limit is still tested
    // to its end.
    const bool inRange = (_vtBeginPos - before).sqrMagnitude() < _fValidAttackRangeSquare;
    if (length > 0 && inRange && !m_bReturning) {
        const float ax = std::fabs(_velocity.x);
        const float ay = std::fabs(_velocity.y);
        const float pitch = ax == 0 ? (ay == 0 ? 0.0f : 90.0f) : std::atan(ay / ax) * engine::Mathf::Rad2Deg;
        engine::Vector3 euler = trs->eulerAngles();
        euler.x = pitch;
        trs->SetEulerAngles(euler);
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(_vtOldPos, direction, hit, length, colliderLayer)) {
            trs->SetPosition(hit.point);
            _bHasHit = true;
            // The SetPosition at the end uses _vtNewPos; without this the struck arrow would be
            // moved on past the surface.
            _vtNewPos = hit.point;
            ShowRenderer(trsArrowHead.Get(), false);
            CameraFollow* cam = m_bEnableLensfeature ? Camera() : nullptr;
            if (cam) cam->HittedCollider();
            BaseEntity* entity = EntityOf(hit.collider ? hit.gameObject() : nullptr);
            // Damage needs a living entity of another type than the shooter, with GetIsHitted
            // true; on anything else the arrow just sticks and goes back.
            if (entity && entity->GetHP() > 0 && entity->GetIsHitted() &&
                entity->m_euCharacterType != _euSendCharacter) {
                if (entity->IsLastHit(_damageValue)) {
                    ShowRenderer(trsArrowBody.Get(), false);
                    entity->PlayShotDieAnim(_velocity);
                    if (cam) cam->EnterNPCDeathFeature(SpineOf(entity));
                }
                StartReturn();
                entity->ArrowInjure(hit.point - direction * 0.05f, -direction, _damageValue);
            } else {
                StartReturn();
            }
        }
    }
    // Past its range nothing more is tested, and its flight has a limit: either way it goes back
    // as a struck arrow would, so no arrow flies forever.
    if (!_bHasHit && !m_bReturning &&
        (!inRange || engine::Time::realtimeSinceStartup() - startTime >= _fDurationTime))
        StartReturn();
    _vtOldPos = before;
    trs->SetPosition(_vtNewPos);
}

void ArrowFly::StartReturn() {
    // Keeps a second call from starting another coroutine and recycling the arrow twice. An arrow
    // that returns unstruck flies on untested during the wait, as Update checks only m_bFly and
    // _bHasHit.
    if (m_bReturning) return;
    m_bReturning = true;
    StartCoroutine(DelayRecycle());
}

engine::Routine ArrowFly::DelayRecycle() {
    co_await engine::WaitForSeconds(2);
    if (m_bEnableLensfeature) {
        if (CameraFollow* cam = Camera()) cam->QuitFeatureLens();
        ShowTargetFlag(true);
    }
    Reback();
}

void ArrowFly::Reback() {
    // A strike hides the head and a killing one the body too, so both must be visible again for
    // the next shot.
    ShowRenderer(trsArrowBody.Get(), true);
    ShowRenderer(trsArrowHead.Get(), true);
    m_bFly = false;
    _bHasHit = false;
    m_bReturning = false;
    Recycle(EuSpawnType::eu_arrow, gameObject());
}

void ArrowFly::Register() {
    engine::TypeBuilder<ArrowFly>("ArrowFly")
        .Attr("trsArrow", &ArrowFly::trsArrow)
        .Attr("trsArrowBody", &ArrowFly::trsArrowBody)
        .Attr("trsArrowHead", &ArrowFly::trsArrowHead)
        .Attr("colliderLayer", &ArrowFly::colliderLayer);
}
