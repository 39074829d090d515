/*
 * Shoots one arrow per attack. The wielder turns first, the ammunition is asked for a shot, and
 * then the target's distance and angle decide between an immediate hit and a spawned ArrowFly.
 * Both ways return the shoot clip's length, lengthened when the kill-cam follows the arrow.
 */
#include "characters/weapons/BowWeapon.h"

#include "characters/camera/CameraFollow.h"
#include "characters/entity/BaseEntity.h"
#include "characters/projectiles/ArrowFly.h"
#include "characters/weapons/BaseConsumption.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "foundation/common/CommonData.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

BowWeapon::BowWeapon(BaseEntity* srcEntity, std::shared_ptr<BaseConsumption> consumption)
    : BaseWeapon(srcEntity, EuWeaponType::eu_bow), m_oBow(std::move(consumption)) {}

void BowWeapon::EnterAttack() {
    Active(true);
    PlayDirect(EuCharacterAnim::eu_crossbow_raise);
}

void BowWeapon::QuitAttack() {
    Active(false);
    PlayAnim(EuCharacterAnim::eu_pistol_drop);
}

float BowWeapon::Attack(BaseEntity* target, float damage) {
    BaseEntity* src = Src();
    if (!src) return 0;
    src->AdjustAttackEuler(target);
    if (!m_oBow || !m_oBow->Shoot()) return 0;
    PlayAnim(EuCharacterAnim::eu_crossbow_shoot);
    PlayAudio(EuAudioType::eu_bow);
    engine::Transform* trs = src->transform();
    // The offset is local to the wielder, so the launch point turns with him; an unrotated,
    // unscaled archer at the origin shoots from (0.17, 1.38, 0.66).
    const engine::Vector3 launch = trs->TransformPoint({0.17f, 1.38f, 0.66f});
    // Every archer shakes the camera, an NPC's too.
    if (CameraFollow* cam = CameraFollow::GetInstance()) cam->Shake(1, 0.05f, 0.05f);

    float duration = AnimLength(EuCharacterAnim::eu_crossbow_shoot);
    float range = static_cast<float>(CommonData::NPC_CULL_DISTANCE);
    bool killCam = false;
    engine::Vector3 direction = trs->forward();
    if (!target) {
        direction.y = 0;
    } else {
        engine::Transform* targetTrs = target->transform();
        const float x = engine::Random::Range(-0.1f, 0.1f);
        const float y = engine::Random::Range(-0.1f, 0.1f);
        engine::Vector3 v = targetTrs->position() + engine::Vector3{x, y, 0} - launch;
        // Height is dropped so that angle and distance are measured on the ground plane and the
        // arrow flies level.
        v.y = 0;
        const float angle = engine::Vector3::Angle(trs->forward(), v);
        const float distance = v.magnitude();
        // A target 3 m away and 5 degrees off is hit here without an arrow; at 6 m and 5 degrees
        // an arrow flies at it; at 20 degrees the arrow goes straight ahead with the full range.
        if (distance < NEAR_LIMIT && angle < RANGED_WEAPON_AIM_ANGLE) {
            const engine::Vector3 hitPoint =
                targetTrs->position() + engine::Vector3::up() * engine::Random::Range(1.6f, 1.9f);
            // The lethal test is made before ArrowInjure applies the damage, since it asks about a
            // hit still to come.
            if (target->IsLastHit(damage) && src->m_bPlayer) target->PlayShotDieAnim(v);
            target->ArrowInjure(hitPoint, -v, damage);
            return duration;
        }
        if (angle < RANGED_WEAPON_AIM_ANGLE) {
            direction = v;
            range = distance;
            // The kill-cam follows only an arrow that can reach its victim.
            if (src->m_bPlayer && target->IsLastHit(damage) &&
                distance < CommonData::RangedWeaponAttackRange(m_euWeaponType)) {
                if (auto* npc = dynamic_cast<AIController*>(target)) npc->LeaveGroup();
                killCam = true;
                // The longer step covers the time the camera spends following the arrow.
                duration += 3;
            }
        }
    }
    // An aimed direction still has the target's distance as its length, so it is scaled to 1 here.
    direction.Normalize();
    GameMgr* level = Level();
    Spawner* spawner = level ? level->m_oSpawner.get() : nullptr;
    engine::GameObject* arrow = spawner ? spawner->Spawn(EuSpawnType::eu_arrow) : nullptr;
    // By now the shot is used up and its clip is playing, so the duration is returned even without
    // an arrow.
    if (!arrow) return duration;
    arrow->transform()->SetPosition(launch);
    arrow->transform()->SetForward(direction);
    if (auto* fly = arrow->GetComponent<ArrowFly>())
        fly->SendArrow(src->m_euCharacterType, m_euWeaponType, range, damage, killCam);
    return duration;
}
