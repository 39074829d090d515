/*
 * Fires one shot for any gun, with the differences between guns read from ShotSettings. Attack
 * turns the wielder, takes a round, plays sound and clip, shows the flash, ejects a case and then
 * either hits a close target at once or launches a projectile. Muzzle point, flat direction and
 * spawner are worked out once and shared by the case and the projectile. A derived gun poses the
 * flash in its constructor and can hide it on leaving.
 */
#include "characters/weapons/GunWeapon.h"

#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/effects/MuzzleFlashAnim.h"
#include "characters/entity/BaseEntity.h"
#include "characters/projectiles/ShellsOfBullet.h"
#include "characters/projectiles/ShotgunBullet.h"
#include "characters/projectiles/SimpleBullet.h"
#include "characters/weapons/BaseConsumption.h"
#include "characters/weapons/WeaponFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "foundation/common/CommonData.h"
#include "foundation/stores/GameDataStatics.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

GunWeapon::GunWeapon(BaseEntity* srcEntity, EuWeaponType type, std::shared_ptr<BaseConsumption> consumption,
                     const ShotSettings& settings)
    : BaseWeapon(srcEntity, type), m_oPistolConsumption(std::move(consumption)), m_settings(settings) {
    WeaponFactory factory;
    // The flash is a second object in the same hand, not part of the weapon model, so it has to be
    // hidden, posed and destroyed separately.
    m_objMuzzleFlash = factory.CreateMuzzleFlash(srcEntity ? srcEntity->_trsRightHand.Get() : nullptr);
    HideFlash();
}

void GunWeapon::HideFlash() {
    if (engine::GameObject* flash = m_objMuzzleFlash.Get()) flash->SetActive(false);
}

void GunWeapon::PoseFlash(const engine::Vector3& position, const engine::Vector3& euler) {
    if (engine::GameObject* flash = m_objMuzzleFlash.Get()) {
        flash->transform()->SetLocalPosition(position);
        flash->transform()->SetLocalEulerAngles(euler);
    }
}

void GunWeapon::DestroyWeapon() {
    BaseWeapon::DestroyWeapon();
    if (engine::GameObject* flash = m_objMuzzleFlash.Get()) engine::Destroy(flash);
    m_objMuzzleFlash = nullptr;
    // Gives up this gun's share of the ammunition; an Attack after this only plays the empty-clip
    // sound.
    m_oPistolConsumption.reset();
}

float GunWeapon::Attack(BaseEntity* target, float damage) {
    BaseEntity* src = Src();
    if (!src) return 0;
    src->AdjustAttackEuler(target);
    // Shoot both tests and takes a round, so it must be called just once per shot. Without a round
    // the step ends with length 0, before any flash, case or projectile.
    if (!m_oPistolConsumption || !m_oPistolConsumption->Shoot()) {
        PlayAudio(EuAudioType::eu_empty_clip);
        return 0;
    }
    PlayAudio(m_settings.sound);
    PlayAudio(m_settings.afterSound);
    AnimControl* control = src->GetAnimControl();
    // Normalized time 1 is the end of the clip, so the raise is finished at once and the shot need
    // not wait for it.
    if (m_settings.skipRaise && control && control->IsPlayingAnim(EuCharacterAnim::eu_pistol_raise))
        control->SetAnimNormalizedTime(EuCharacterAnim::eu_pistol_raise, 1);

    engine::Transform* trs = src->transform();
    engine::Vector3 flat = trs->forward();
    flat.y = 0;
    engine::Vector3 muzzle = trs->TransformPoint(m_settings.muzzle);
    // The height follows the flash in the hand; the configured height is used only when there is
    // no flash object.
    if (engine::GameObject* flash = m_objMuzzleFlash.Get()) muzzle.y = flash->transform()->position().y;

    PlayAnim(m_settings.shootClip);
    // The small-phone configuration goes without the flash, but everything else about the shot
    // stays the same.
    if (GameDataStatics::g_euPhoneConfig != EuPhoneConfiguration::eu_config_smallphone) {
        if (engine::GameObject* flash = m_objMuzzleFlash.Get()) {
            flash->SetActive(true);
            if (auto* flicker = flash->GetComponent<MuzzleFlashAnim>())
                flicker->InactiveMuzzleFlash(m_settings.flashTime);
        }
    }
    GameMgr* level = Level();
    Spawner* spawner = level ? level->m_oSpawner.get() : nullptr;
    if (spawner) {
        if (engine::GameObject* shell = spawner->Spawn(EuSpawnType::eu_shells)) {
            engine::Transform* shellTrs = shell->transform();
            shellTrs->SetLocalScale(engine::Vector3::one() * m_settings.shellScale);
            shellTrs->SetForward(flat);
            // The case starts behind the muzzle along the flat direction: with shellBack 0.4 and a
            // level wielder, 0.4 m back.
            shellTrs->SetPosition(muzzle - flat * m_settings.shellBack);
            if (auto* bounce = shell->GetComponent<ShellsOfBullet>()) bounce->BounceShell();
        }
    }
    if (src->m_bPlayer)
        if (CameraFollow* cam = CameraFollow::GetInstance())
            cam->Shake(m_settings.shake.x, m_settings.shake.y, m_settings.shake.z);

    float duration = AnimLength(m_settings.shootClip);
    // Applies when there is no target or the target is outside the cone; an aimed shot replaces it
    // with the target's distance.
    float range = DEFAULT_RANGE;
    bool killCam = false;
    engine::Vector3 direction = flat;
    if (target) {
        engine::Transform* targetTrs = target->transform();
        engine::Vector3 aim = targetTrs->position();
        // Damage under 0.1 marks a miss, so the aim point moves sideways. With limits 0.4 and 0.6
        // the offset lies between 0.4 and 0.6 m to the left or right.
        if (damage < 0.1f)
            aim += targetTrs->right() * CommonData::Randin2Scope(-m_settings.missHigh, -m_settings.missLow,
                                                                 m_settings.missLow, m_settings.missHigh);
        engine::Vector3 v = aim - muzzle;
        // Height is removed before measuring, so a target on higher or lower ground is judged by
        // ground distance and the shot flies level.
        v.y = 0;
        const float angle = engine::Vector3::Angle(trs->forward(), v);
        const float distance = v.magnitude();
        // At 3.5 m and 5 degrees the target is hit here and no projectile is spawned; at exactly 4
        // m, or at 10 degrees or more, the code goes on to the projectile.
        if (distance < NEAR_LIMIT && angle < RANGED_WEAPON_AIM_ANGLE) {
            const engine::Vector3 hitPoint =
                targetTrs->position() + engine::Vector3::up() * engine::Random::Range(1.6f, 1.9f);
            // Asked before WasShoot applies the damage, because the test concerns a hit that has
            // not yet landed.
            if (target->IsLastHit(damage) && src->m_bPlayer) target->PlayShotDieAnim(v);
            target->WasShoot(m_settings.hitWay, hitPoint, damage);
            return duration;
        }
        if (angle >= RANGED_WEAPON_AIM_ANGLE) {
            direction = trs->forward();
        } else {
            direction = v;
            range = distance;
            // The kill-cam follows only a shot that can reach its victim.
            if (m_settings.killCamExtra > 0 && src->m_bPlayer && target->IsLastHit(damage) &&
                distance < CommonData::RangedWeaponAttackRange(m_euWeaponType)) {
                // The victim's group stops carrying his body while the camera follows the shot.
                if (auto* npc = dynamic_cast<AIController*>(target)) npc->LeaveGroup();
                killCam = true;
                // The attack step is stretched by the same setting that enables the kill-cam, so a
                // gun with 0 keeps its plain clip length.
                duration += m_settings.killCamExtra;
            }
        }
    }
    // The flat forward shortens when the wielder tilts and the aimed vector is as long as the
    // distance, so both need scaling to 1.
    direction.Normalize();
    // Without a spawner the round is still spent and the clip still runs, so the caller gets the
    // normal duration.
    if (!spawner) return duration;
    engine::GameObject* projectile = spawner->Spawn(m_settings.projectile);
    if (!projectile) return duration;
    projectile->transform()->SetPosition(muzzle);
    projectile->transform()->SetForward(direction);
    // The spawned object's component decides which launch is used, so a projectile with neither
    // component is placed but not launched.
    if (auto* bullet = projectile->GetComponent<SimpleBullet>())
        bullet->ActiveWeapon(src->m_euCharacterType, m_euWeaponType, muzzle, direction, damage, range,
                             killCam);
    else if (auto* slug = projectile->GetComponent<ShotgunBullet>())
        slug->ActiveWeapon(src->m_euCharacterType, m_euWeaponType, muzzle, direction, damage, range, killCam);
    return duration;
}
